#pragma once
// Every set of pictures the program's libraries keep in the picture cache, ordered from each library's
// own "make everything" path, so the build can paint them all once for the factory folder.
#include "pictures/picture_workshop.h"
#include <memory>

// Has the workshop make every set of the wood, finish, appliance and brand libraries, previews too.
// Wait with PictureWorkshop::waitForOrders for them to be made (and kept in the workshop's cache).
void OrderEveryPictureSet(const std::shared_ptr<PictureWorkshop> &workshop);
