#pragma once

#include <string>
#include <string_view>

/// The 3D tile models and their atlas.
inline const std::string mahModelDir = "game_common/Mah/zuoz/mahs/";
/// The table's models, materials, fonts and particle scripts.
inline const std::string deskDir = "game_common/Mah/zuoz/";
/// The table's 2D art.
inline const std::string gameSceneDir = "game_common/GameScene/";
/// The music and the sound effects that all variants share.
inline const std::string musicDir = "game_common/music/";

inline constexpr std::string_view kGameFont = "font/game.ttf";
inline constexpr std::string_view kLanguageFile = "game_common/config/zh.json";
inline constexpr std::string_view kLobbyBackdrop = "lobby/lobby_bg.jpg";
inline constexpr std::string_view kLobbySheet = "lobby/ui.plist";
inline constexpr std::string_view kTableMusic = "game_common/music/bgm_game12.mp3";

/// The flourish that opens a hand (kaiju), in the animation cache from the first visit to a table.
inline constexpr std::string_view kOpeningAnimation = "Ani_Kaiju";
