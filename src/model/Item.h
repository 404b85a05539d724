#pragma once

#include "model/Object.h"
#include "tables/rows/ItemRuler.h"

#include <optional>
#include <string>

namespace zelt {

struct ItemData;
class ObjectHero;

/// Where an item sits in the bag.
enum EM_ITEM_CONTAINER_TYPE : int32_t {
    EM_ITEM_CONTAINER_INVALID = -1,
    EM_ITEM_CONTAINER_COMMON = 0, ///< the common-item bag
    EM_ITEM_CONTAINER_EQUIP = 1,  ///< the equipment bag
};

/// An item's class, its table id divided by this.
inline constexpr int ITEM_CLASS_DIVISOR = 1000000;
enum ItemClass : int32_t {
    ITEM_CLASS_EQUIP = 10,
    ITEM_CLASS_GEM = 11,
    ITEM_CLASS_COMMON = 12,
    ITEM_CLASS_TASK = 13,
};

/// Where the source id of `getDropInfo` points.
enum DROP_TYPE : int32_t {
    DROP_NONE = -1,
    DROP_BASIC = 0, ///< a source id of 0 to 4
    DROP_STAGE = 1, ///< any other source id
};

/// A flag of the item's rule row.
enum RULE : int32_t {
    RULE_SELL = 1,
    RULE_USE = 2,
};

/// One stack of something owned or shown: equipment, a gem, a common item or a quest item. Made and owned by the
/// object manager; everything else holds plain pointers to it.
class Item : public Object {
public:
    /// The item's place in the manager and in the bag; all ones means none.
    struct UBI_BASE_ITEM_DATA {
        UBI_BASE_ITEM_DATA() { CleanUp(); }
        void CleanUp()
        {
            m_itemIndex = ~0u;
            m_owner = NO_GUID;
            m_containerType = EM_ITEM_CONTAINER_INVALID;
            m_containerPos = ~0u;
        }
        uint32_t m_itemIndex;
        uint64_t m_owner; // the hero the equipment belongs or is bound to
        EM_ITEM_CONTAINER_TYPE m_containerType;
        uint32_t m_containerPos;
    };

    explicit Item(uint64_t guid);
    ~Item() override;

    /// Applies the server's record; the table id and the GUID are the creator's.
    virtual void SetItemData(const ItemData* data);
    /// Stores the id and loads the item's table row.
    virtual void SetTableId(int id) { m_tableId = id; }
    virtual std::string GetIcon() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetColor() const = 0;
    virtual std::string GetType() const = 0;
    virtual std::string GetInfo() const = 0;
    virtual int GetLevel() const { return -1; }
    virtual int GetMaxCount() const { return 1; }
    virtual int GetSalePrice() const { return 0; }

    void SetItemIndex(uint32_t index) { m_base.m_itemIndex = index; }
    uint32_t GetItemIndex() const { return m_base.m_itemIndex; }
    void SetItemVectorType(EM_ITEM_CONTAINER_TYPE type) { m_base.m_containerType = type; }
    EM_ITEM_CONTAINER_TYPE GetItemVectorType() const { return m_base.m_containerType; }
    void SetItemVectorPos(uint32_t pos) { m_base.m_containerPos = pos; }
    uint32_t GetItemVectorPos() const { return m_base.m_containerPos; }
    void SetItemOwnerGUID(uint64_t guid) { m_base.m_owner = guid; }
    uint64_t GetItemOwnerGUID() const { return m_base.m_owner; }

    int GetTableID() const { return m_tableId; }
    int GetClass() const { return m_tableId / ITEM_CLASS_DIVISOR; }
    /// The sub-type digits of the table id.
    int GetTableType() const { return m_tableId % ITEM_CLASS_DIVISOR / 10000; }

    void SetBind(uint8_t bind) { m_bind = bind; }
    bool isBindEquip() const { return m_bind == 1; }
    bool isHeroBindEquip(const ObjectHero* hero) const;
    void SetCount(uint32_t count) { m_count = count; }
    uint32_t GetCount() const { return m_count; }

    void SetRule(int ruleId);
    /// The rule flag at `rule` 0 to 7; 0 without a rule row.
    int Rule(int rule) const;

    void SetPrice(int price) { m_price = price; }
    void SetFloatPrice(int price) { m_salePrice = price; }
    /// The sale window, as yyyymmdd, both days included; a start of 0 means no sale.
    void SetSaleDates(int start, int end)
    {
        m_saleStart = start;
        m_saleEnd = end;
    }
    /// The sale price on a day of the sale window, else the price.
    int GetPrice() const;
    void SetVirtual(bool isVirtual) { m_virtual = isVirtual; }
    bool IsVirtual() const { return m_virtual; }
    /// A thing of the player's own: it came from the server, not from a table.
    bool IsOwned() const;

    /// From the CommonItem row of `id`, not the item's own.
    static int getExpById(int id);
    static int getSkillLevelUpRate(int id);

    /// Name, colour and icon of a table id of the class; false, with the texts as each says, without a row.
    static bool getCommonItemInfoById(int id, std::string& name, std::string& color, std::string& icon, int& level);
    static bool getGemItemInfoById(int id, std::string& name, std::string& color, std::string& icon, int& level);
    static bool getQuestItemInfoById(int id, std::string& name, std::string& color, std::string& icon, int& level);
    static bool getEquipInfoById(int id, std::string& name, std::string& color, std::string& icon, int& level);

private:
    std::optional<ItemRulerTable> m_rule;
    UBI_BASE_ITEM_DATA m_base;
    uint8_t m_bind = 0;
    uint32_t m_count = 1;
    int m_tableId = 0;
    int m_price = 0;
    bool m_virtual = false;
    int m_salePrice = 0;
    int m_saleStart = 0;
    int m_saleEnd = 0;
};

} // namespace zelt
