/*
 * Prefers an existing assets folder beside the binary and falls back to a relative path otherwise.
 */
#include "app/AssetFolder.h"

#include <SDL.h>

#include <filesystem>

std::string defaultAssetDir() {
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        std::string dir = std::string(base) + "assets";
        SDL_free(base);
        if (std::filesystem::is_directory(dir, ec)) return dir;
    }
    return "assets";
}
