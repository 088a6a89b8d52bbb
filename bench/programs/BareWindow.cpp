#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdio>

/// The least that a Qt Quick program can be: an empty window that says "drawn" after its first frame, and then waits.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QQuickWindow window;
    window.resize(1024, 768);
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [] { std::fputs("drawn\n", stderr); }, Qt::SingleShotConnection);
    window.show();
    return QGuiApplication::exec();
}
