#pragma once
// The version of what the painters paint. Pictures kept on disk between runs carry it, and a kept
// picture of another version is painted anew.
//
// Any change to what a painter paints (a colour, a grain, a size, a new picture) must bump this number,
// or users keep seeing the old pictures from their cache.
inline constexpr int kPainterVersion = 3;
