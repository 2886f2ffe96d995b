#pragma once

/// The keys the game can tell apart. Escape is the phone's back key.
// clang-format off
enum class Key {
    None,
    Escape, Space, Enter, Backspace, Delete, Tab, Left, Right, Up, Down, Home, End, Control,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Equals, Minus,
    Count
};
// clang-format on
