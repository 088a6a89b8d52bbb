/*
 * Checks the tool's outline command, which turns the texts of an SVG into paths and keeps one
 * child of each switch for a language. The fixture writes the elements to a file, runs the command
 * and parses the path data back into a QPainterPath, whose box or shape is then compared. The
 * measure is either Qt's own text drawing or a second outline made by the tool, so the tests need
 * the named font families to be installed.
 */
#include "pack/PackTest.h"

#include <QFontDatabase>
#include <QPainterPath>
#include <QRegularExpression>

namespace vx {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// The path data that the tool writes: each command letter, then its points.
QPainterPath pathOf(const QString& data) {
    // Spaces and commas match nothing and so drop out, while a minus sign begins a new number.
    static const QRegularExpression token(R"([MLQCZ]|-?[\d.]+)");
    QPainterPath path;
    QChar command;
    std::vector<double> numbers;
    // Numbers gather until there are as many as the current command needs: 2 for M and L, 4 for Q,
    // 6 for C. With "Q1 2 3 4" nothing is drawn until the 4 arrives.
    for (auto match = token.globalMatch(data); match.hasNext();) {
        const QString text = match.next().captured();
        if (text == "Z")
            path.closeSubpath();
        else if (text.front().isLetter())
            command = text.front();
        else
            numbers.push_back(text.toDouble());
        const auto point = [&](std::size_t pair) { return QPointF(numbers[2 * pair], numbers[2 * pair + 1]); };
        if (numbers.size() == 2 && command == 'M')
            path.moveTo(point(0));
        else if (numbers.size() == 2 && command == 'L')
            path.lineTo(point(0));
        else if (numbers.size() == 4 && command == 'Q')
            path.quadTo(point(0), point(1));
        else if (numbers.size() == 6 && command == 'C')
            path.cubicTo(point(0), point(1), point(2));
        else
            continue;
        // Reached only after a drawn segment. The command stays, so further numbers without a
        // letter repeat it: "L1 2 3 4" draws two lines.
        numbers.clear();
    }
    return path;
}

class PackOutline : public PackTest {
protected:
    Run outline(const QByteArray& elements, const QString& language = "km") {
        write("words.svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n" + elements + "</svg>");
        return run({"outline", "assets/words.svg", language, "words-out.svg"});
    }

    QString outlined(const QByteArray& elements, const QString& language = "km") {
        const Run result = outline(elements, language);
        EXPECT_TRUE(result.succeeded) << result.output;
        return QString::fromUtf8(contentOf(folder.filePath("words-out.svg")));
    }

    /// The outlines of the one text among the elements.
    QPainterPath drawn(const QByteArray& elements) {
        // The space before the d keeps id="..." from matching. Only the first path is read, hence
        // the limit to one text.
        static const QRegularExpression data(R"re( d="([^"]*)")re");
        const QString svg = outlined(elements);
        EXPECT_THAT(svg.toStdString(), Not(HasSubstr("<text")));
        return pathOf(data.match(svg).captured(1));
    }
};

TEST_F(PackOutline, KeepsOfEachSwitchTheChildForTheLanguage) {
    const QByteArray banner = R"(<title>Words</title><switch>
        <g systemLanguage="km, th-TH" id="khmer"><text font-size="20" fill="red">ក</text></g>
        <g systemLanguage="zh" id="chinese"/>
        <g id="english"><text font-size="20">A</text></g>
      </switch>)";
    const std::vector<std::string> children{"khmer", "chinese", "english"};
    // "th" has to match the listed "th-TH", and "fr", which no child lists, falls to the child
    // without a systemLanguage.
    for (const auto& [language, kept] :
         {std::pair{"km", "khmer"}, {"th", "khmer"}, {"zh", "chinese"}, {"fr", "english"}}) {
        const std::string svg = outlined(banner, language).toStdString();
        for (const std::string& child : children)
            EXPECT_EQ(svg.find("id=\"" + child + "\"") != std::string::npos, child == kept) << language << ": " << svg;
        EXPECT_THAT(
            svg, AllOf(HasSubstr("<title>Words</title>"), Not(HasSubstr("systemLanguage")), Not(HasSubstr("<text"))));
    }
    EXPECT_THAT(outlined(banner).toStdString(), HasSubstr("<path d=\"M"));
    EXPECT_THAT(outlined(banner).toStdString(), HasSubstr("fill=\"red\""));
}

/// Qt shapes every script right, so its outlines are the measure.
TEST_F(PackOutline, ShapesEachScriptAsQtDoes) {
    const struct {
        const char* family;
        const char* file;
        const char* words;
    } cases[] = {
        {"Noto Sans Khmer", "/usr/share/fonts/truetype/noto/NotoSansKhmer-Regular.ttf", "បៀ ជ្រើសការភ្នាល់"},
        {"Noto Serif Khmer", "/usr/share/fonts/truetype/noto/NotoSerifKhmer-Regular.ttf", "ដណ្តើមមេ ស្វាគមន៍"},
        {"Noto Sans Thai", "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf", "เจ้ามือ ห้าใบ"},
        {"Inter", "/usr/share/fonts/opentype/inter/Inter-Regular.otf", "Pretend money, AV"},
    };
    for (const auto& [family, file, words] : cases) {
        // Takes the family name under which Qt registered the file, so that the measure is drawn
        // with this very font.
        const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(file));
        ASSERT_FALSE(families.isEmpty()) << file;
        QFont font(families.front());
        font.setPixelSize(40);
        // Hinting would move the points to the pixel grid and so shift the measure away from the
        // font's plain outlines.
        font.setHintingPreference(QFont::PreferNoHinting);
        QPainterPath expected;
        expected.addText(0, 0, font, QString::fromUtf8(words));

        // Both start at the origin, since the text has no x or y. Only the boxes are compared, to
        // half a pixel, because the two may build the same shape from different segments.
        const QRectF outline =
            drawn(QByteArray("<text font-family='") + family + "' font-size='40'>" + words + "</text>").boundingRect();
        const QRectF measure = expected.boundingRect();
        EXPECT_NEAR(outline.left(), measure.left(), 0.5) << words;
        EXPECT_NEAR(outline.right(), measure.right(), 0.5) << words;
        EXPECT_NEAR(outline.top(), measure.top(), 0.5) << words;
        EXPECT_NEAR(outline.bottom(), measure.bottom(), 0.5) << words;
    }
}

TEST_F(PackOutline, PlacesTheWordsByAnchorAndSpacing) {
    const auto box = [this](const QByteArray& attributes) {
        // The attributes sit on the group, so each case also shows that the text inherits them.
        return drawn("<g font-family='Inter' font-size='30' " + attributes + "><text x='400' y='90'>Niuniu</text></g>")
            .boundingRect();
    };
    const QRectF start = box("");
    // The letters of "Niuniu" stand on the baseline, so the bottom is y itself. The sides get a
    // wider tolerance, since a glyph's outline need not begin exactly at its origin.
    EXPECT_NEAR(start.bottom(), 90, 0.5);
    EXPECT_NEAR(start.left(), 400, 3);

    const QRectF middle = box("text-anchor='middle'");
    const QRectF end = box("text-anchor='end'");
    EXPECT_NEAR(end.right(), 400, 3);
    // Anchoring at the middle moves the words by half of what anchoring at the end does, and the
    // space beside the glyphs cancels out in the differences.
    EXPECT_NEAR(start.left() - middle.left(), (start.left() - end.left()) / 2, 0.01);
    EXPECT_NEAR(end.width(), start.width(), 0.01);

    // Five gaps between six letters, and none after the last.
    EXPECT_NEAR(box("letter-spacing='3'").width(), start.width() + 15, 0.01);
    EXPECT_NEAR(box("letter-spacing='3' text-anchor='end'").right(), end.right(), 0.01);
}

TEST_F(PackOutline, TakesEachCharacterFromTheFirstFamilyThatHasIt) {
    const QPainterPath serif = drawn("<text font-family='Noto Serif' font-size='30'>Ni</text>");
    // Two empty paths would be equal too, and the next comparison would then prove nothing.
    EXPECT_FALSE(serif.isEmpty());
    // Equal paths mean that both letters came from the second family. The check against Noto Sans
    // shows that the family does change the outline.
    EXPECT_EQ(drawn("<text font-family=\"'Noto Sans Khmer', Noto Serif\" font-size='30'>Ni</text>"), serif);
    EXPECT_NE(drawn("<text font-family='Noto Sans' font-size='30'>Ni</text>"), serif);
}

TEST_F(PackOutline, FailsAtTheTextThatItCannotDraw) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<text>\xF4\x8F\xBF\xBD</text>", "no installed font draws"},
        {"<text>a<tspan>b</tspan></text>", "only a text of plain words"},
        {"<text style='font-size: 20px'>a</text>", "only a text of plain words"},
        {"<text font-weight='heavy'>a</text>", "font-weight must be one of"},
        {"<text font-size='large'>a</text>", "font-size must be a number"},
        {"<text x='1 2 3'>a</text>", "x must be a number"},
    };
    // The failure must name the line of the text, not merely the file.
    for (const auto& [text, error] : cases) {
        const Run result = outline(text);
        EXPECT_FALSE(result.succeeded) << text;
        EXPECT_THAT(result.output, HasSubstr("words.svg:2: error: " + std::string(error))) << text;
    }
}

} // namespace
} // namespace vx
