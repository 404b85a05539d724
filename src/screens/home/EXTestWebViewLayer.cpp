/*
 * Runs the empty initData hook and reports success every time.
 */
#include "screens/home/EXTestWebViewLayer.h"

namespace zelt {

bool EXTestWebViewLayer::init()
{
    initData();
    return true;
}

} // namespace zelt
