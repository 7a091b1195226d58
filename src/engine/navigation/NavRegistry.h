#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

class NavMeshSurface;
class NavMeshAgent;
class NavMeshLink;
class NavMeshObstacle;

/// The live navigation components, in the order they were enabled; each adds itself on enable and leaves on
/// disable, so no entry outlives its component.
struct NavRegistry {
    std::vector<NavMeshSurface*> surfaces;
    std::vector<NavMeshAgent*> agents;
    std::vector<NavMeshLink*> links;
    std::vector<NavMeshObstacle*> obstacles;

    static NavRegistry& Get();

    template <class T>
    static void Add(std::vector<T*>& list, T* item) {
        if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    }
    template <class T>
    static void Remove(std::vector<T*>& list, T* item) {
        list.erase(std::remove(list.begin(), list.end(), item), list.end());
    }
};

}  // namespace Engine
