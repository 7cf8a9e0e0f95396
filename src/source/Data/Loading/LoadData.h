#pragma once
// Model slot access: every legacy model file is opened into its slot of the
// model table through gLoadData, which remembers the file each slot holds,
// lets slots share or exchange their data, reports missing files (with the
// fatal dialog for the four models the game cannot run without) and loads
// the textures of a slot's meshes. While an asset census runs it records
// the files it would open instead. One instance; main thread only.
//
// File names: number -1 gives "<name>.bmd", other numbers below 10
// "<name>0<n>.bmd", 10 and above "<name><n>.bmd". Folders are legacy paths
// with their trailing backslash ("Data\Player\"); texture folders are
// relative to Data\ ("Player\").

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One texture a mesh needs and that was not loaded as asked.
struct TextureProblem {
    std::int32_t mesh = 0;
    std::wstring textureName;     // as the model stores it
    std::wstring otherModelPath;  // a same-named texture another model loaded and the mesh now uses; empty when none
    bool notLoadable = false;     // neither .jpg nor .tga: the mesh was left as it was
};

class CLoadData {
public:
    CLoadData() = default;
    virtual ~CLoadData() = default;
    CLoadData(const CLoadData&) = delete;
    CLoadData& operator=(const CLoadData&) = delete;

    /// Opens folder + file name into the slot (a model in it is released
    /// first, so a failed open leaves it empty). False when it fails: logged
    /// on `data` ("AccessModel failed: ...") unless `optional` and nothing
    /// is at the path; the base names Monster, Player, PlayerTest and Angel
    /// also raise the fatal dialog. A slot outside the table is refused with
    /// a `data` line. During a census only the path is recorded (true).
    bool AccessModel(std::int32_t slot, const wchar_t* folder, const wchar_t* name, std::int32_t number,
                     bool optional = false);
    /// Notes the file a slot holds (a negative slot is ignored).
    void RememberModelFile(std::int32_t slot, const std::wstring& path);
    /// The slot's file, else the model name stored inside its model.
    [[nodiscard]] std::wstring GetModelFile(std::int32_t slot) const;
    /// Makes `slot` use the loaded data of `source` and remember its file.
    void ShareModel(std::int32_t slot, std::int32_t source);
    /// Exchanges the loaded data and remembered files of two slots; the slot
    /// numbers stay with the slots.
    void SwapModels(std::int32_t a, std::int32_t b);
    /// Notes a model the game cannot run without that was not found.
    void RecordFatalModel(const std::wstring& name);

    /// Loads the textures of the slot's meshes from the first of `folders`
    /// (below Data\) that holds each: .tga names always nearest, hid* names
    /// hidden, ski*/level* textures skin-marked, hair* hair-marked, a file
    /// in no folder borrowed from another model that loaded one of that
    /// name. What cannot be loaded as asked is appended to `problems` when
    /// given, else a missing texture is one line of the error report.
    void OpenModelTextures(std::int32_t slot, std::span<const std::wstring> folders, std::int32_t wrap,
                           std::int32_t filter, std::vector<TextureProblem>* problems);
    void OpenTexture(std::int32_t slot, const wchar_t* folder, std::int32_t wrap = 10497, std::int32_t filter = 9728,
                     bool check = true);
    void OpenTexture(std::int32_t slot, std::span<const std::wstring> folders, std::int32_t wrap = 10497,
                     std::int32_t filter = 9728);
    void OpenTexture(std::int32_t slot, std::span<const std::wstring> folders, std::vector<TextureProblem>& problems,
                     std::int32_t wrap = 10497, std::int32_t filter = 9728);

    [[nodiscard]] const std::wstring& FatalModelName() const { return m_fatalModelName; }
    [[nodiscard]] std::uint64_t FatalModelCount() const { return m_fatalModelCount; }

    /// "<name>.bmd", "<name>0<n>.bmd" or "<name><n>.bmd".
    [[nodiscard]] static std::wstring ModelFileName(std::wstring_view name, std::int32_t number);

    /// Forgets every remembered file and fatal model: for tests.
    void ResetForTests();

private:
    std::wstring m_fatalModelName;
    std::uint64_t m_fatalModelCount = 0;
    std::vector<std::wstring> m_modelFiles;
};

extern CLoadData gLoadData;
