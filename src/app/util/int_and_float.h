#pragma once

/// An event's payload of two numbers.
struct IntAndFloat {
    int intVal = 0;
    float floatVal = 0;
};
