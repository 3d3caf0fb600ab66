#pragma once

// The game's key codes. The platform translates its own codes into these before the game sees them.
namespace engine::key {

constexpr int Backspace = 8;
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Shift = 16;
constexpr int Control = 17;
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Digit0 = 48;  // Digit0 + n for the digits 0 to 9
constexpr int A = 65;       // A + n for the letters A to Z
constexpr int D = 68;
constexpr int S = 83;
constexpr int W = 87;
constexpr int Numpad0 = 96;  // Numpad0 + n for the keypad digits
constexpr int Numpad1 = 97;
constexpr int Numpad2 = 98;
constexpr int F1 = 112;  // F1 + n - 1 up to F12

}  // namespace engine::key
