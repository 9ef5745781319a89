#pragma once

// Planted: a header of the render module alone.
struct Rasterizer {};
