#pragma once
// Model slot access: opening .bmd files into the model table's slots by
// folder, base name and number, remembering which file each slot holds,
// sharing and exchanging slots, and loading the textures a slot's meshes
// name. One instance, gLoadData. Main thread only.
//
// File names: number -1 gives "<name>.bmd", 0..9 "<name>0<n>.bmd", 10 and
// above "<name><n>.bmd"; the folder ends with its backslash
// ("Data\Player\").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One texture a mesh needs and that was not loaded as asked.
struct TextureProblem {
    std::int32_t mesh = 0;
    std::wstring textureName;
    std::wstring otherModelPath;  // a same-named texture another model loaded; empty when none
    bool notLoadable = false;  // neither .jpg nor .tga
};

class CLoadData {
public:
    CLoadData() = default;
    virtual ~CLoadData() = default;
    CLoadData(const CLoadData&) = delete;
    CLoadData& operator=(const CLoadData&) = delete;

    /// Opens the file into the slot (released first). False when it fails;
    /// a missing or bad file is logged on the data channel ("AccessModel
    /// failed: ...") unless `optional` and the file is absent; the base
    /// names the game cannot run without also raise the fatal dialog.
    bool AccessModel(std::int32_t slot, const wchar_t* folder, const wchar_t* name, std::int32_t number,
                     bool optional = false);
    void RememberModelFile(std::int32_t slot, const std::wstring& path);
    [[nodiscard]] std::wstring GetModelFile(std::int32_t slot) const;
    void ShareModel(std::int32_t slot, std::int32_t source);
    void SwapModels(std::int32_t a, std::int32_t b);

    /// Loads the textures of the slot's meshes from the first folder (below
    /// Data\) that holds them; problems are appended to `problems` when
    /// given, else missing textures go to the error report.
    void OpenModelTextures(std::int32_t slot, std::span<const std::wstring> folders, std::uint32_t wrap,
                           std::uint32_t filter, std::vector<TextureProblem>* problems);
    void OpenTexture(std::int32_t slot, const wchar_t* folder, std::uint32_t wrap = 10497,
                     std::uint32_t filter = 9728, bool check = true);

    /// "<name>.bmd", "<name>0<n>.bmd" or "<name><n>.bmd".
    [[nodiscard]] static std::wstring ModelFileName(std::wstring_view name, std::int32_t number);

private:
    std::vector<std::wstring> m_modelFiles;
};

extern CLoadData gLoadData;
