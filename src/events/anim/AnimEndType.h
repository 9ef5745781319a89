#pragma once

// The area kinds an animation end was once told apart by; only the conveyor panel of the harness takes one.
enum class AnimEndType { Forest = 0, Porter = 1, Peeling = 2, Cutting = 3, Storage = 4, Reception = 5 };
