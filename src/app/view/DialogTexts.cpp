/*
 * Holds the file filter tables for the open, save-as, import and parameter dialogs, each row a
 * translatable label with its file pattern, and hands them out as spans.
 */
#include "app/view/DialogTexts.h"

namespace tavrin::app {
namespace {

constexpr FileFilter kOpenFilters[] = {
    {TAVRIN_TR_NOOP("Dialog", "所有云岚文件(*.tvd)"), "*.tvd"},
    {TAVRIN_TR_NOOP("Dialog", "云岚剧本文件(sceda??.tvd)"), "sceda??.tvd"},
};

constexpr FileFilter kSaveAsFilters[] = {
    {TAVRIN_TR_NOOP("Dialog", "云岚剧本文件(sceda*.tvd)"), "*.tvd"},
};

constexpr FileFilter kImportFilters[] = {
    {TAVRIN_TR_NOOP("Dialog", "云岚剧本文件(sceda??.tvd)"), "sceda??.tvd"},
};

constexpr FileFilter kParameterFilters[] = {
    {TAVRIN_TR_NOOP("Dialog", "云岚参数文件(param.tvd)"), "param.tvd"},
};

}  // namespace

// The spans view arrays with static storage, so callers may keep them while the program runs.
std::span<const FileFilter> OpenFileFilters() { return kOpenFilters; }
std::span<const FileFilter> SaveAsFileFilters() { return kSaveAsFilters; }
std::span<const FileFilter> ImportFileFilters() { return kImportFilters; }
std::span<const FileFilter> ParameterFileFilters() { return kParameterFilters; }

}  // namespace tavrin::app
