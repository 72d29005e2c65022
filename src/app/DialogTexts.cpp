/*
 * Keeps the file filters of the open and save-as dialogs in constant tables and hands them out as
 * spans, which stay valid for the whole run.
 */
#include "app/DialogTexts.h"

namespace tavrin::app {
namespace {

constexpr FileFilter kOpenFilters[] = {
    {TAVRIN_TR_NOOP("Dialog", "所有云岚文件(*.tvd)"), "*.tvd"},
    {TAVRIN_TR_NOOP("Dialog", "云岚剧本文件(sceda??.tvd)"), "sceda??.tvd"},
};

constexpr FileFilter kSaveAsFilters[] = {
    {TAVRIN_TR_NOOP("Dialog", "云岚剧本文件(sceda*.tvd)"), "*.tvd"},
};

}  // namespace

std::span<const FileFilter> OpenFileFilters() { return kOpenFilters; }
std::span<const FileFilter> SaveAsFileFilters() { return kSaveAsFilters; }

}  // namespace tavrin::app
