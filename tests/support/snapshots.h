// SPDX-FileCopyrightText: 2026 The Korvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A model of Undo and Redo for the tests, written apart from the fleets' history: the
// whole of what is kept (the fleets) after every change, and a pointer into that list
// that Undo moves back and Redo forward. A change drops what was taken back; the oldest
// goes once more than depth changes are kept, as the fleets' history does.
#pragma once

#include <cstddef>
#include <vector>

namespace korvane::testing {

template <typename State> class Snapshots {
public:
    Snapshots(State start, std::size_t depth) : states_{std::move(start)}, depth_(depth) {}

    const State& Now() const { return states_[now_]; }
    bool CanUndo() const { return now_ > 0; }
    bool CanRedo() const { return now_ + 1 < states_.size(); }

    // A change made: after is what it left.
    void Change(State after) {
        states_.resize(now_ + 1);
        states_.push_back(std::move(after));
        if (states_.size() > depth_ + 1) {
            states_.erase(states_.begin());
        }
        now_ = states_.size() - 1;
    }
    // Starts afresh from start, with nothing to take back or make again.
    void Reset(State start) {
        states_ = {std::move(start)};
        now_ = 0;
    }
    // Whether there was a change to take back (make again); Now() is the state after.
    bool Undo() {
        if (!CanUndo()) {
            return false;
        }
        --now_;
        return true;
    }
    bool Redo() {
        if (!CanRedo()) {
            return false;
        }
        ++now_;
        return true;
    }

private:
    std::vector<State> states_;
    std::size_t depth_;
    std::size_t now_ = 0;
};

} // namespace korvane::testing
