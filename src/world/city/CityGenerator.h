#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Wavebreak {

/// Builds the first map's city at run time: lays one large street block and a border under a fresh "City-Maker"
/// root, then fills the marker objects those templates carry with buildings drawn from the template sets, fitted to
/// the lot lengths in the markers' names. Usage counts keep a template from coming back soon within one pass; near
/// `center` a downtown zone draws from its own sets. Every building template carries its floor mesh at its root: the
/// mesh's x size is the building's width and its z size its depth, with the front at local z = 0 facing +z.
class CityGenerator : public Engine::Copyable<CityGenerator> {
public:
    using Templates = std::vector<Engine::Template>;

    int nB = 0;
    Engine::Vec3 center{0};
    int residential = 0;
    bool _residential = false;
    Engine::Ref<Engine::Object> cityMaker;

    Templates miniBorder, smallBorder, mediumBorder, largeBorder;
    Templates miniBorderWithExitOfCity, smallBorderWithExitOfCity, mediumBorderWithExitOfCity,
        largeBorderWithExitOfCity;
    Templates largeBlocks;
    std::vector<bool> _largeBlocks;
    Templates bigLargeBlocks, forward50, forward100, forward300, forward400, forwardLeft400, forwardRight400, left200,
        left300, right200, right300;
    std::vector<bool> _bigLargeBlocks;

    Templates BB, BC, BR, DC, EB, EC, MB, BK, SB, BBS, BCS;
    // The usage counts are named after their building sets, underscore and all.
    // NOLINTBEGIN(bugprone-reserved-identifier)
    std::vector<int> _BB, _BC, _BR, _EB, _EC, _MB, _BK, _SB, _BBS, _BCS, _EBS, _ECS;
    // NOLINTEND(bugprone-reserved-identifier)

    std::vector<Engine::Ref<Engine::Object>> tempArray;
    int numB = 0;
    float distCenter = 150;
    bool withDowntownArea = false;
    float downTownSize = 100;
    const Engine::Template* pB = nullptr;

    /// Size 1 lays the one large block and the mini border; the larger sizes and the attached second city are not
    /// part of this game and only log that they are missing.
    void GenerateCity(int size, bool withSatteliteCity);
    /// Returns whether a second city is to follow, which is never the case here.
    bool GenerateStreetsVerySmall(bool withSatteliteCity = false, bool satteliteCity = false,
                                  float satteliteCityPositionX = 0, float satteliteCityPositionZ = 0);
    /// The building pass over every marker object of the scene; destroys the buildings of an earlier pass first.
    void GenerateAllBuildings(bool _withDowntownArea, float _downTownSize);

    void ClearCity();
    void DestroyBuildings();
    /// Destroys at once the children of every child of every object named `tag`.
    void DestryObjetcs(std::string_view tag);

    void CreateBuildingsInSuperBlocks();
    void CreateBuildingsInBlocks();
    void CreateBuildingsInLines();
    void CreateBuildingsInDouble();
    /// Fills the 36 x 36 corner lot whose outer corner is `marker`; false when nothing was placed.
    bool CreateBuildingsInCorners(Engine::Object& marker, bool notAnyone);
    /// Fills a line along the marker's local +z whose length is the marker's name.
    void CreateBuildingsInLine(Engine::Object& marker, float angulo, bool slope);
    void CreateBuildingsInDoubleLine(Engine::Object& marker);
    void AdjustsWidth(const std::vector<Engine::Object*>& buildings, int quantity, float remainingMeters, float init,
                      bool slope);

    /// The x and z sizes of the floor mesh at a template's root; 0 when missing.
    float GetWith(const Engine::Template* source);
    float GetHeight(const Engine::Template* source);
    /// The local height that lets a building at `t` of half-width `width` stand on the ground ahead of it.
    static float GetY(const Engine::Object& t, float width);
    static bool TestBaseBuildindCornerOnTheSlope(const Engine::Object& t);

private:
    /// Footprints measured once per template, as building one only to read its floor is not cheap.
    struct Footprint {
        const Engine::Template* source = nullptr;
        Engine::Vec2 size{0};
    };
    Engine::Vec2 Measure(const Engine::Template* source);
    /// The two end buildings of a double strip and the middle line between them.
    void FillStripEnds(Engine::Object& strip, float length);
    /// A double-strip end building no deeper than `deepest`; null, with an error, when none turns up.
    const Engine::Template* DrawEnd(float deepest);
    bool IsDowntown(const Engine::Object& marker) const;
    void ChooseDowntownCentre();
    void ResetUsage();
    Engine::Object& Create(const Engine::Template& source, Engine::Object& parent, Engine::Vec3 localPosition,
                           float turnDegrees);
    Engine::Object& NewMarker(Engine::Object& parent, std::string name, Engine::Vec3 localPosition, float turnDegrees);
    std::vector<Engine::Object*> ObjectsNamed(std::string_view name) const;
    Engine::Scene& TheScene() const;

    std::vector<Footprint> footprints;
};

}  // namespace Wavebreak
