// The loading screen speaks before any language file can be loaded, so its texts are built in.

#include "client/config/Language.h"

#include <array>

namespace vx {
namespace {

// One row of the table: a key and its text in every language. No row names its languages, because
// the position alone decides, so a change to the order of LangId or to LANGUAGE_COUNT means
// changing every row in step. A text too many does not compile, but one too few does: the last
// place then holds a null pointer, and that language gets an empty string.
struct PreloaderText {
    const char* key;
    /// In the order of LangId.
    std::array<const char*, Language::LANGUAGE_COUNT> texts;
};

// The row count is written out, so a tenth row does not compile until the 9 is raised. The
// "{version}" and "{problem}" marks are plain text here and must keep their spelling in each
// translation, since nothing in this table replaces them.
constexpr std::array<PreloaderText, 9> PRELOADER_TEXTS{{
    {"loading",
     {
         "Loading",
         "Loading",
         "កំពុងដំណើរការ",
         "로딩 중",
         "กำลังโหลด",
         "Đang tải",
         "加载中",
         "ローディング中",
     }},
    {"initializing",
     {
         "Initializing",
         "Menyiapakan",
         "កំពុងបញ្ចូល",
         "설치 중",
         "กำลังเริ่มต้น",
         "Đang khởi tạo",
         "正在初始化",
         "初期化中",
     }},
    {"authenticating",
     {
         "Authenticating",
         "Authentification",
         "កំពុងបញ្ជាក់",
         "확인 중",
         "กำลังส่งคำรับรอง",
         "Đang xác thực",
         "正在验证",
         "認証中",
     }},
    {"connectingto",
     {
         "Connecting",
         "Menghubungkan",
         "កំពុងតភ្ជាប់",
         "연결중",
         "กำลังเชื่อมต่อ",
         "Đang kết nối",
         "正在连接",
         "接続します",
     }},
    {"download",
     {
         "Download",
         "Download",
         "ទាញយក",
         "다운로드",
         "ดาวน์โหลด",
         "Tải về",
         "下载",
         "ダウンロード",
     }},
    {"updateisrequired",
     {
         "Update is required.\n\n Click to download the latest version {version} and manually install it.",
         "Perlu untuk diperbarui.\n\n Klik untuk download versi terbaru {version} dan Instal secara manual.",
         "តំរូវការអោយតំឡើងថ្មី.\n\n ចុចទាញយកវើស៊ិនចុងក្រោយ {version} និងតំឡើងវាដោយផ្ទាល់។",
         "업데이트가 필요합니다.\n\n 클릭하여 최신 버전 {version} 다운로드하고 수동으로 설치하기",
         "ต้องการการอัพเดต คลิ๊กเพื่อดาวน์โหลดเวอร์ชั่นล่าสุด {version} และทำการติดตั้ง",
         "Yêu cầu nâng cấp. \n\n Nhấp chọn tải về phiên bản mới nhất {version} và cài đặt.",
         "需要更新。\n\n点击下载最新版本 {version} 手动安装。",
         "更新が必要です。\n\n "
         "クリックして最新バージョン{version}をダウンロードするか、または手動でインストールしてください。",
     }},
    {"checkingforupdates",
     {
         "Version {version} - Checking for updates ...",
         "Versi {version}- Memeriksa pembaruan …",
         "វើស៊ិន {version} - កំពុងឆែករកការតំឡើងថ្មី…",
         "버전 {version} – 업데이트 확인 중…",
         "เวอร์ชั่น {version} - กำลังตรวจสอบเพื่ออัพเดต...",
         "Phiên bản {version} – Đang kiểm tra bản cập nhật ...",
         "版本 {version}\u00A0 - 检查更新 …",
         "バージョン{version} – “ 更新を確認中…",
     }},
    // Why start-up stops, with the file and what is wrong with it as the parser says, in English, in place of
    // "{problem}".
    {"cannotstart",
     {
         "Vantorix cannot start, because one of its settings files cannot be used:\n\n{problem}",
         "Vantorix tidak dapat dimulai karena salah satu file pengaturannya tidak dapat digunakan:\n\n{problem}",
         "Vantorix មិនអាចចាប់ផ្តើមបានទេ ព្រោះឯកសារកំណត់មួយរបស់វាមិនអាចប្រើបាន៖\n\n{problem}",
         "설정 파일 중 하나를 사용할 수 없어 Vantorix를 시작할 수 없습니다.\n\n{problem}",
         "ไม่สามารถเริ่ม Vantorix ได้ เนื่องจากไฟล์การตั้งค่าไฟล์หนึ่งใช้งานไม่ได้\n\n{problem}",
         "Không thể khởi động Vantorix vì một tệp cài đặt không dùng được:\n\n{problem}",
         "无法启动 Vantorix：有一个设置文件无法使用。\n\n{problem}",
         "設定ファイルの一つが使用できないため、Vantorixを起動できません。\n\n{problem}",
     }},
    {"ok",
     {
         "OK",
         "OK",
         "យល់ព្រម",
         "확인",
         "ตกลง",
         "Đồng ý",
         "确定",
         "OK",
     }},
}};

} // namespace

// Scans the rows from the top and takes the first whose key matches exactly, case included. For
// "download" and an id of value 4 it returns the fifth text, the Thai one. Marks such as
// "{version}" are still in the result.
QString Language::getPreloaderText(const QString& key, LangId id) {
    // A negative id would become a huge index here, so the single upper bound below turns it away
    // as well.
    const auto index = static_cast<size_t>(id);
    for (const PreloaderText& entry : PRELOADER_TEXTS) {
        // The keys are plain ASCII, so they can be compared as Latin-1, while the texts need
        // decoding from UTF-8. With the bound tested first, at() cannot throw for an id outside
        // the table.
        if (key == QLatin1String(entry.key) && index < entry.texts.size())
            return QString::fromUtf8(entry.texts.at(index));
    }
    // An unknown key and an id outside the table both end here, with a null string.
    return {};
}

} // namespace vx
