/*
 * Builds a small menu scene with the case, open-case and prize pages, wired together as their
 * managers need. SetUp brings up the client side, then the runtime, then loads the scene through
 * Build; TearDown goes the other way. A test sets the player's counts, opens a page, clicks
 * buttons by object name, answers or drops the waiting request and steps time forward. Derived
 * fixtures add their own objects through BuildMore.
 */
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Button.h"
#include "menus/cases/CasePageManager.h"
#include "menus/cases/OpenCaseManager.h"
#include "menus/cases/RouletteDraw.h"
#include "menus/cases/RouletteSpin.h"
#include "menus/cases/WinCasePageManager.h"
#include "services/client/ClientFixture.h"

namespace Wavebreak {

// A success reply for a parameter change. Its key and values are placeholders, so tests can use it
// whichever prize was drawn.
inline constexpr const char* kGranted = R"({"result":true,"data":{"key":"K","old_value":"0","new_value":"1"}})";

/// The menu object, the case page, the open-case page with its strip and cell template, and the prize page.
class CasePagesTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        runtime.emplace();
        // Build runs during Load, after construction, so its call to BuildMore reaches the derived
        // fixture's version.
        Scenes::Register(0, "Menu", [this](Scene& scene) { Build(scene); });
        Scenes::Load(0);
        Step();
        PlayerUpdate::HaveSkins = "0";
        PlayerUpdate::HaveGun = "0";
    }
    void TearDown() override {
        // The runtime goes first, so the scene's objects are gone before the client side they talk
        // to is torn down.
        runtime.reset();
        ClientFixture::TearDown();
    }

    // The caption is a child object, which is where RollLabel looks for it.
    static Ref<Button> AddButton(Scene& scene, const char* name, Object& parent) {
        Object& button = scene.CreateObject(name, &parent);
        scene.CreateObject("Label", &button).Add<Label>();
        return button.Add<Button>();
    }
    static Object& Page(Scene& scene, const char* name) {
        Object& page = scene.CreateObject(name);
        // Pages start hidden, so their links are complete before a test shows them.
        page.SetActive(false);
        return page;
    }

    // Called at the end of Build, when the pages above exist and can be found by name.
    virtual void BuildMore(Scene&) {}

    void Build(Scene& scene) {
        Object& menu = scene.CreateObject("Menu");
        Object& cases = Page(scene, "Cases");
        Object& open = Page(scene, "Open");
        Object& prize = Page(scene, "Prize");
        CasePageManager& casePage = cases.Add<CasePageManager>();
        casePage._menuPage = menu;
        casePage._openCasePage = open;
        casePage._standartBtn = AddButton(scene, "StandartBtn", cases);
        casePage._weaponBtn = AddButton(scene, "WeaponBtn", cases);
        casePage._standartPcsText = scene.CreateObject("StandartPcs", &cases).Add<Label>();

        OpenCaseManager& opener = open.Add<OpenCaseManager>();
        opener._casePage = cases;
        opener._winItemPage = prize;
        opener._menuPage = menu;
        opener._rollBtn = AddButton(scene, "RollBtn", open);
        opener._backButton = AddButton(scene, "BackBtn", open);
        opener._availableText = scene.CreateObject("Available", &open).Add<Label>();
        opener._notifyTextObj = scene.CreateObject("Notice", &open);
        Object& strip = scene.CreateObject("Strip", &open);
        strip.Add<UiRect>();
        RouletteSpin& spin = strip.Add<RouletteSpin>();
        // Disabled, so stepping frames does not run the strip before a roll.
        spin.SetEnabled(false);
        opener._animator = spin;
        opener._itemsParent = strip;
        // Makes a new cell per call. It refers to the scene without owning it, so it may be called
        // only while that scene lives.
        opener._itemTemplate = [&scene](Object& parent) -> Object& {
            Object& cell = scene.CreateObject("Cell", &parent);
            cell.Add<UiRect>();
            scene.CreateObject("Picture", &cell).Add<Image>();
            scene.CreateObject("Glow", &cell).SetActive(false);
            scene.CreateObject("Amount", &cell).Add<Label>();
            return cell;
        };

        WinCasePageManager& winPage = prize.Add<WinCasePageManager>();
        winPage._menuWindow = menu;
        winPage.winText = scene.CreateObject("WinText", &prize).Add<Label>();
        winPage.countText = scene.CreateObject("Count", &prize).Add<Label>();
        BuildMore(scene);
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime->Step(1.0f / 60);
    }
    // The cast drops a partial frame and one more is added: 10.5 seconds become 631 frames.
    void Seconds(float seconds) { Step(static_cast<int>(seconds * 60) + 1); }
    // The flag includes hidden objects, which the closed pages are. The name must exist, as the
    // result is dereferenced.
    Object& Find(const char* name) { return *Scenes::Find(name, true); }
    // Takes the parents into account: a button on a hidden page counts as not shown.
    bool Shown(const char* name) { return Find(name).ActiveInHierarchy(); }
    OpenCaseManager& Opener() { return *Find("Open").Get<OpenCaseManager>(); }
    std::string RollLabel() { return Find("RollBtn").GetInChildren<Label>(true)->Text(); }
    void Click(const char* name) { Find(name).Get<Button>()->Click(); }

    /// Opens the case page and a standard case on it.
    void EnterStandardCase() {
        Find("Cases").SetActive(true);
        Click("StandartBtn");
    }

    // Optional, so that SetUp and TearDown decide when it lives, inside the lifetime of the client
    // fixture's set-up.
    std::optional<Runtime> runtime;
};

}  // namespace Wavebreak
