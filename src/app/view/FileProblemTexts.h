// The lines below a file message: which file, what was wrong with it, and the system's reason.
#pragma once

#include <filesystem>
#include <vector>

#include "app/view/UserPrompts.h"
#include "datafiles/FileProblem.h"

namespace tavrin::app {

std::vector<MessageLine> FileProblemLines(const std::filesystem::path& file, const FileProblem& problem);

// The texts, for the translations' checks.
std::vector<UiText> FileProblemTexts();

}  // namespace tavrin::app
