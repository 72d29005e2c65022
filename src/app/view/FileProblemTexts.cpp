/*
 * Turns a file problem into the lines shown below a message: the absolute path, a text for the
 * kind of problem, and the system's reason if there is one. Two tables map problem kinds and
 * system error conditions to translatable texts, and FileProblemTexts lists the texts of both.
 */
#include "app/view/FileProblemTexts.h"

#include <string>

#include "textenc/Utf.h"

namespace tavrin::app {
namespace {

struct KindText {
    FileProblemKind kind;
    UiText text;
};

// A kind without a row gives no line of its own, so a new kind needs a text here.
constexpr KindText kKindTexts[] = {
    {FileProblemKind::kMissing, TAVRIN_TR_NOOP("FileProblem", "文件不存在。")},
    {FileProblemKind::kNotAFile, TAVRIN_TR_NOOP("FileProblem", "这不是一个文件。")},
    {FileProblemKind::kCannotOpen, TAVRIN_TR_NOOP("FileProblem", "系统拒绝打开这个文件。")},
    {FileProblemKind::kEmpty, TAVRIN_TR_NOOP("FileProblem", "文件是空的。")},
    {FileProblemKind::kTruncated, TAVRIN_TR_NOOP("FileProblem", "文件不完整：数据没有结束文件就结束了。")},
    {FileProblemKind::kNotAScenario, TAVRIN_TR_NOOP("FileProblem", "这不是云岚的剧本文件。")},
    {FileProblemKind::kDamaged, TAVRIN_TR_NOOP("FileProblem", "文件已损坏：压缩数据或表格数据不正确。")},
    {FileProblemKind::kNoLibrary, TAVRIN_TR_NOOP("FileProblem", "无法载入压缩库 ZorvLW。")},
    {FileProblemKind::kCannotEncode, TAVRIN_TR_NOOP("FileProblem", "数据无法写成剧本文件。")},
    {FileProblemKind::kCannotWrite, TAVRIN_TR_NOOP("FileProblem", "无法写入文件。")},
};

struct SystemReasonText {
    std::errc condition;
    UiText text;
};

// Different conditions may share a text, such as permission_denied and operation_not_permitted.
// The first matching row wins.
constexpr SystemReasonText kSystemReasons[] = {
    {std::errc::no_such_file_or_directory, TAVRIN_TR_NOOP("FileProblem", "文件或文件夹不存在。")},
    {std::errc::permission_denied, TAVRIN_TR_NOOP("FileProblem", "没有访问权限（文件或文件夹是只读的）。")},
    {std::errc::operation_not_permitted, TAVRIN_TR_NOOP("FileProblem", "没有访问权限（文件或文件夹是只读的）。")},
    {std::errc::read_only_file_system, TAVRIN_TR_NOOP("FileProblem", "磁盘是只读的。")},
    {std::errc::no_space_on_device, TAVRIN_TR_NOOP("FileProblem", "磁盘已满。")},
    {std::errc::file_too_large, TAVRIN_TR_NOOP("FileProblem", "文件超过了系统允许的大小。")},
    {std::errc::device_or_resource_busy, TAVRIN_TR_NOOP("FileProblem", "文件正被其它程序使用。")},
    {std::errc::text_file_busy, TAVRIN_TR_NOOP("FileProblem", "文件正被其它程序使用。")},
    {std::errc::is_a_directory, TAVRIN_TR_NOOP("FileProblem", "这不是一个文件。")},
    {std::errc::io_error, TAVRIN_TR_NOOP("FileProblem", "读写磁盘时发生错误。")},
};

std::u16string AbsolutePathText(const std::filesystem::path& file) {
    std::error_code error;
    // The overload with an error code does not throw; if the path cannot be made absolute, it is
    // shown as it was given.
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) absolute = file;
    return absolute.make_preferred().u16string();
}

MessageLine SystemReasonLine(const std::error_code& system) {
    for (const SystemReasonText& row : kSystemReasons) {
        // Comparing an error_code with std::errc goes through its category, so the platform's own
        // codes match too: Linux error 28 equals no_space_on_device and gives the disk-full text.
        if (system == row.condition) return {row.text, {}};
    }
    // Conditions outside the table fall back on the system's own message, which is literal text
    // and stays untranslated.
    return {{}, textenc::Utf8ToUtf16(system.message())};
}

}  // namespace

std::vector<MessageLine> FileProblemLines(const std::filesystem::path& file, const FileProblem& problem) {
    // A MessageLine carries either a translatable text first or a literal string second; the path
    // is literal.
    std::vector<MessageLine> lines = {{{}, AbsolutePathText(file)}};
    for (const KindText& row : kKindTexts) {
        if (row.kind == problem.kind) lines.push_back({row.text, {}});
    }
    // A zero error code tests false, so problems found without a system error end after the kind's
    // line.
    if (problem.system) lines.push_back(SystemReasonLine(problem.system));
    return lines;
}

// Texts used by several rows appear several times in the result.
std::vector<UiText> FileProblemTexts() {
    std::vector<UiText> texts;
    for (const KindText& row : kKindTexts) texts.push_back(row.text);
    for (const SystemReasonText& row : kSystemReasons) texts.push_back(row.text);
    return texts;
}

}  // namespace tavrin::app
