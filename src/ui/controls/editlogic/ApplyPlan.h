#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace tavrin {

// The kinds of control a dialog applies, in the order it applies them.
enum class ApplyKind : uint8_t { Combo, Number, Check, String, Date, List };

inline constexpr std::array<ApplyKind, 6> kApplyOrder = {
    ApplyKind::Combo, ApplyKind::Number, ApplyKind::Check, ApplyKind::String, ApplyKind::Date, ApplyKind::List,
};

// The apply steps of a dialog's controls, collected in creation order and run kind by kind.
class ApplyPlan {
public:
    using Step = std::function<int()>;

    void Add(ApplyKind kind, Step step) { steps_.push_back({kind, std::move(step)}); }
    void Clear() { steps_.clear(); }
    size_t Size() const { return steps_.size(); }

    // Runs every step in kApplyOrder (creation order within a kind) and merges their results.
    int Run() const;

private:
    struct Entry {
        ApplyKind kind;
        Step step;
    };
    std::vector<Entry> steps_;
};

}  // namespace tavrin
