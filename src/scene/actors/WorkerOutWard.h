#pragma once

namespace Brenlow::Game {

// A worker's outfit; each is a skin of the worker skeletons ("0" to "3").
enum class WorkerOutWard { Default = 0, Black = 1, Orange = 2, Green = 3 };

}  // namespace Brenlow::Game
