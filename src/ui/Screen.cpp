#include "ui/Screen.h"

namespace zelt {

LayoutLibrary& sharedLayoutPieces()
{
    static LayoutLibrary library;
    return library;
}

} // namespace zelt
