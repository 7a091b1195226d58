#pragma once

#include <array>
#include <string_view>

namespace Wavebreak::LevelBuild {

/// One tutorial page in one language: a heading and three lines, each beside its icon.
struct TutorialPage {
    std::string_view heading;
    std::array<std::string_view, 3> lines;
    std::string_view next;  ///< The caption of the page's button.
};

/// The four pages in the order the tutorial holds them (Russian first and second, English first and second), for
/// a phone's touch controls or for keyboard and mouse.
std::array<TutorialPage, 4> TutorialPages(bool phone);
/// The caption of the box that stops the tutorial, Russian then English.
std::array<std::string_view, 2> NeverAgainCaptions();

}  // namespace Wavebreak::LevelBuild
