/*
 * Gives engine tests a director that draws a 64 x 48 frame without a window and takes its time
 * from a virtual clock. Setting up makes a scratch folder and the director; tearing down removes
 * both and resets the shared caches and time scale, which would otherwise carry over into the next
 * test. A fixture that overrides either step has to call this one's as well. Pictures can be
 * written only while the director lives.
 */
#pragma once

#include "engine/BitmapLabel.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TextureCanvas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zelt::testing {

/// A headless director of a small frame on a virtual clock, with empty caches and a scratch folder.
class Headless : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // Process id and counter keep the folders of parallel runs and of successive tests apart.
        m_folder = std::filesystem::temp_directory_path() /
                   ("zelt-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_folder);
        DirectorOptions options;
        options.frameSize = {64, 48};
        options.headless = true;
        options.clock = clock;
        options.frameInterval = 0.1;
        director = Director::create(options);
        // A fatal failure here makes the framework skip the test body, so tests can use the
        // director unchecked.
        ASSERT_TRUE(director);
    }

    void TearDown() override
    {
        director.reset();
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        BitmapLabel::forgetFonts();
        Scheduler::shared().setTimeScale(1);
        std::filesystem::remove_all(m_folder);
    }

    std::string path(const std::string& name) const { return (m_folder / name).string(); }

    /// Writes a PNG of `size` pixels split into four coloured quarters: top-left, top-right, bottom-left,
    /// bottom-right.
    std::string writePicture(const std::string& name, Size size, const Color4B (&quarters)[4])
    {
        const int w = int(size.width), h = int(size.height);
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // The lower half adds 2 and the right half 1: in a 6 x 6 picture, x = 3, y = 0
                // gives quarter 1, top-right.
                const Color4B c = quarters[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)];
                uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
                p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
            }
        }
        // The PNG comes from drawing the pixels on a canvas and saving that, so this needs a
        // working renderer.
        auto target = TextureCanvas::create(director->renderer(), w, h);
        auto sprite = Sprite::createWithTexture(Texture::fromPixels(w, h, rgba.data(), name));
        sprite->setAnchorPoint({0, 0});
        target->render(*sprite);
        const std::string file = path(name);
        EXPECT_TRUE(target->saveToFile(file));
        return file;
    }

    void writeText(const std::string& name, const std::string& text) const
    {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    /// The colour drawn at a pixel of the output, after one frame.
    Color4B pixelAt(int x, int y)
    {
        // Runs no frame itself; the caller does that first.
        const auto bytes = director->renderer().readPixels(Rect(float(x), float(y), 1, 1));
        // An odd colour marks a failed read, so that it does not pass for a plain black or white
        // pixel.
        return bytes.size() == 4 ? Color4B{bytes[0], bytes[1], bytes[2], bytes[3]} : Color4B{1, 2, 3, 4};
    }

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::unique_ptr<Director> director;

private:
    std::filesystem::path m_folder;
};

} // namespace zelt::testing
