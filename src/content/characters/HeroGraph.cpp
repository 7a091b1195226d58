/*
 * Assembles the hero's animator: it declares the parameters with their starting values, adds four
 * layers made from the clips and compiles the result. The states and transitions come from the
 * layer builders, whose conditions find parameters by name, so a name must be spelled the same in
 * both places, "Speed Devider" included.
 */
#include "content/characters/HeroGraph.h"

#include "content/characters/HeroGraphParts.h"

namespace Wavebreak {

using namespace Engine;
using namespace HeroGraphParts;

namespace {

void AddParameters(AnimatorController& graph) {
    for (const char* name :
         {"Horizontal", "Vertical", "Angle", "CameraAngle", "FallingHeight", "RightFoot", "LeftFoot"})
        graph.parameters.push_back({name, ParameterType::Float, 0});
    // The weapon sets the last two as it aims: the run clip's pace, and the upper body's idle, held still at 0.
    for (const char* name : {"Speed Devider", "AnimatorMultiplier", "RunAnimationMultiplier", "AimAnimationSpeed"})
        graph.parameters.push_back({name, ParameterType::Float, 1});
    for (const char* name : {"Move",
                             "MoveButtonHasPressed",
                             "PressMoveAxis",
                             "Sprint",
                             "Crouch",
                             "Forward",
                             "ForwardRight",
                             "ForwardLeft",
                             "Left",
                             "Right",
                             "BackwardLeft",
                             "BackwardRight",
                             "Backward",
                             "Aim",
                             "Attack",
                             "Pause",
                             "HasWeaponTaken",
                             "Jump",
                             "CanWalkWithWeapon",
                             "Movement in All Directions",
                             "TakeWeapon",
                             "Reload",
                             "NoWeapons",
                             "LaunchGrenade"})
        graph.parameters.push_back({name, ParameterType::Bool, 0});
    // A hero starts on the ground.
    for (const char* name : {"OnFloor", "OnFloorForward"}) graph.parameters.push_back({name, ParameterType::Bool, 1});
    graph.parameters.push_back({"State", ParameterType::Int, 0});
    // A "Hand State" of 0 enters the reload, so it starts at -1; starting at 0 would ask for a
    // reload before the hero had done anything.
    graph.parameters.push_back({"Hand State", ParameterType::Int, -1});
}

}  // namespace

std::shared_ptr<AnimatorController> HeroAnimatorGraph(const HeroClips& clips) {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "Hero";
    AddParameters(*graph);
    // The order must match the indices in HeroLayer. The two arm layers share a builder, and only
    // "Hands" is given the take-weapon state.
    graph->layers = {BaseLayer(clips), UpperBodyLayer(clips), HandsLayer(clips, "Hands", true),
                     HandsLayer(clips, "Arms", false)};
    // Compiled last, once the parameters and all four layers are in place.
    graph->Compile();
    return graph;
}

}  // namespace Wavebreak
