// The player's selection on a dialog result: a row's numbers (fewest and most
// offered, the number to pick) and offered ids, then the selection the result
// screen hands back. Runs the equipment-choice result the dialogs use with the
// shipped tables, and checks what an accepted selection did: exactly the number
// to pick, each an item of the offer, none twice. Input bytes: 1 to 3 the row's
// numbers (signed), 4 the number of offered ids, then one byte per id (an index
// into the equipment table, the last value an unknown id), then one byte saying
// whether there is a selection at all, then one signed byte per selected position.
#include <cstdlib>
#include <map>
#include <set>

#include "config/ConfigRowTypes.h"
#include "config/DialogResultCfg.h"
#include "config/EquipmentCfg.h"
#include "core/ConfigTables.h"
#include "core/FolderTextSource.h"
#include "core/GameSystem.h"
#include "core/SystemContainer.h"
#include "engine/core/Random.h"
#include "explore/dialog/DialogResultBase.h"
#include "explore/dialog/SelectionRules.h"
#include "fuzz/FuzzSupport.h"
#include "run/equipment/IEquipmentBag.h"

using namespace quillfen;

namespace {

class FuzzBag final : public GameSystem, public IEquipmentBag {
public:
    static constexpr std::string_view ClassName = "FuzzBag";
    bool AddToBag(const std::string& equipmentId) override {
        added.push_back(equipmentId);
        return true;
    }
    std::vector<std::string> added;
};

// A broken promise of the selection rules: stop here, so the fuzzer keeps the input.
void Check(bool holds) {
    if (!holds) std::abort();
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool Empty() const { return pos_ >= bytes_.size(); }
    std::uint8_t Next() { return Empty() ? 0 : static_cast<std::uint8_t>(bytes_[pos_++]); }
    std::int8_t NextSigned() { return static_cast<std::int8_t>(Next()); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    ConfigRowTypes::RegisterAll();
    ConfigTables::SetSource(std::make_shared<FolderTextSource>(QUILLFEN_FUZZ_DATA_DIR));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<EquipmentCfg*>& equipment = ConfigTables::GetAll<EquipmentCfg>();
    Reader in(fuzz::Bytes(data, size));
    DialogResultCfg row;
    row.id = "DR_Fuzz";
    row.type = DialogResTypes::SelectGainEquipment;
    for (int i = 0; i < 3; ++i) row.intParams.push_back(in.NextSigned());
    const int offered = in.Next() % 16;
    for (int i = 0; i < offered; ++i) {
        const std::size_t pick = in.Next();
        row.idParams.push_back(pick < equipment.size() ? equipment[pick]->id : "Equip_Unknown");
    }
    DialogResultBase::Selection selection;
    if (in.Next() & 1) {
        selection.emplace();
        while (!in.Empty() && selection->size() < 64) selection->push_back(in.NextSigned());
    }

    engine::SharedRandom::Replace(std::make_unique<engine::XorShift128>(static_cast<std::int32_t>(size)));
    SystemContainer container;
    FuzzBag& bag = container.Register<FuzzBag>(std::make_shared<FuzzBag>(), std::string(IEquipmentBag::RegisteredName));
    std::unique_ptr<DialogResultBase> result = DialogResultBase::Create(&container, row.type);
    result->Execute(row);
    const DialogResultInfo* info = result->GetResultInfo();
    Check(info != nullptr);
    const auto* offer = std::get_if<std::vector<const EquipmentCfg*>>(&info->payload);
    Check(offer != nullptr);
    const bool accepted = result->ConfirmSelection(selection);
    if (offer->empty()) {
        Check(accepted && bag.added.empty());
        return 0;
    }
    const int required = SelectionRules::Required(info->value, offer->size());
    Check(accepted == SelectionRules::Accepts(selection, required, offer->size()));
    if (!accepted) {
        Check(bag.added.empty());
        return 0;
    }
    Check(bag.added.size() == static_cast<std::size_t>(required));
    const std::vector<int> picked = selection.value_or(std::vector<int>{});
    const std::set<int> positions(picked.begin(), picked.end());
    Check(positions.size() == static_cast<std::size_t>(required));
    std::multiset<std::string> offeredIds;
    for (const EquipmentCfg* piece : *offer) offeredIds.insert(piece->id);
    for (const std::string& id : bag.added) {
        const auto found = offeredIds.find(id);
        Check(found != offeredIds.end());
        offeredIds.erase(found);
    }
    return 0;
}
