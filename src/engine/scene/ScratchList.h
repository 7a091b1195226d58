#pragma once

#include <deque>
#include <vector>

#include "engine/scene/RuntimeState.h"

namespace Engine {

/// A reusable list of components for a cascade, so that showing, hiding and destroying allocate nothing once warm.
/// A callback inside a cascade can start another, which takes the next list.
class ScratchList {
public:
    ScratchList();
    ~ScratchList();
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<TrackedComponent>& operator*() { return *list; }

private:
    std::vector<TrackedComponent>* list;
};

}  // namespace Engine
