#pragma once

#include "engine/Layer.h"

namespace zelt {

/// A layer kept for trying a web view; it holds nothing yet and nothing creates it.
class EXTestWebViewLayer : public Layer {
public:
    virtual bool init();
    /// Where the web view's content would be set up; there is none yet.
    void initData() {}
};

} // namespace zelt
