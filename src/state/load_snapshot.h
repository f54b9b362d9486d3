#pragma once
// What the last full load left in the controls of every managed row, so that a save stores only the
// rows the user changed: a row whose controls still show what the load left keeps its line byte for
// byte (the boxes show values shortened, clamped or rounded, and storing that back would rewrite
// settings nobody touched).
//
// A row is known by the address of the thing that stands for it (its control, its option group, a
// weapon's entry) and its state is a text the row's owner makes comparable: a box's text, a switch's
// "1"/"0", a colour's three boxes, a weapon's slot.
#include <string>
#include <unordered_map>

namespace brevane {

class LoadSnapshot {
public:
    /// Forgets every row; the next full load remembers them afresh.
    void clear() { m_loaded.clear(); }
    void remember(const void* row, std::string state) { m_loaded[row] = std::move(state); }
    /// True when the last full load remembered `row` with exactly `state`. A row never remembered (no
    /// load yet) counts as changed, so it is stored as before.
    bool unchanged(const void* row, const std::string& state) const {
        auto found = m_loaded.find(row);
        return found != m_loaded.end() && found->second == state;
    }

    bool operator==(const LoadSnapshot& other) const { return m_loaded == other.m_loaded; }

private:
    std::unordered_map<const void*, std::string> m_loaded;
};

} // namespace brevane
