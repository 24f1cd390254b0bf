// C# copies of the game's own profile records (profile/records/), for the platform's
// BinaryFormatter. Compiled into an assembly named "railfort", version 1.0.0.0, the library name
// our writer uses.
//   mono railfort.exe FILE   prints what the garage changes in a saved profile, one "key=value" a line
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

public enum ItemID { None = 0 }
public enum TypeBot { Player = 0, Pistol = 1, Riffle = 2, Bazoka = 3 }
public enum SkinChar { main = 0 }
public enum PriceType { Coin = 0, Gem = 1, Ads = 2 }
public enum GameMode { Home = 0 }
public enum TalentType { Damage = 0 }
public enum QuestMode { Easy = 0 }
public enum DoQuest { OpenCampaign = 0 }

[Serializable] public class Player { public ItemID id; public int level; }
[Serializable] public class StarLevel { public int level; public int starAmount; }
[Serializable] public class QuestReward { public ItemID rewardId; public int rewardAmount; }

[Serializable] public class Talent {
    public TalentType talentType; public int level; public float amountUp; public int gold; public int indexTalent;
    public string des;
}

[Serializable] public class Quest {
    public ItemID questID; public string questName; public string questDecs; public int questRequier;
    public QuestMode questMode; public List<QuestReward> questReward; public bool isSuccess; public bool isClaimed;
    public DoQuest doQuest;
}

[Serializable] public class UserCar {
    public int level; public ItemID skin; public ItemID gun; public int slot; public float exp; public float gold;
    public float damage; public float hp; public float crit; public float def; public float expNeedToNewSkin;
    public ItemID newSkin;
}

[Serializable] public class UserBot {
    public ItemID id; public TypeBot type; public string name; public SkinChar skin; public bool isUnlock;
    public bool isUsing; public float price; public PriceType priceType; public int level; public float damage;
    public float crit; public float speedShoot; public float shootRange; public int mucDotPha; public int itemCanDeDotPha;
    public int goldNeedToUp; public int levelMax1; public int levelMax2; public int levelMax3; public int star;
    public float damageMax; public float critMax; public float damageDotPha1; public float critDotPha1;
    public float damageDotPha2; public float critDotPha2; public int goldDotPha; public int adsDotPha;
    public int adsDotPhaDaxem; public int adsUnlock;
}

[Serializable] public class UserData {
    public Dictionary<ItemID, int> items; public bool tutCompleted; public int sessionCount;
    public List<int> completedTutID; public List<ItemID> listUserGun; public ItemID gunUsing;
    public List<ItemID> listBotGun; public ItemID gunBotUsing; public List<ItemID> bots; public Player player;
    public UserCar car; public GameMode gameMode; public List<StarLevel> listStarLevel; public List<ItemID> listCharSkin;
    public ItemID currentPlayerSkin; public ItemID currentBot1Skin; public ItemID currentBot2Skin;
    public ItemID currentBot3Skin; public int indexBtnTut; public int totalSpin; public List<Talent> userTalents;
    public List<ItemID> gunclaim; public List<UserBot> userPlayers; public UserBot userPlayerUsing;
    public List<UserBot> userBots1; public List<UserBot> userBots2; public List<UserBot> userBots3;
    public UserBot userBot1Using; public UserBot userBot2Using; public UserBot userBot3Using;
    public List<Quest> dailyQuest; public List<Quest> dailyQuestWeek; public bool isSpinDaily;
    public string dateStartQuest; public string dateStartQuestWeek;
}

public static class GameProfile {
    static void Print(string key, object value) { Console.WriteLine(key + "=" + value); }

    static int EntryOf(List<UserBot> list, UserBot hero) {
        return hero == null ? -1 : list.FindIndex(entry => ReferenceEquals(entry, hero));
    }

    static void Slot(string name, List<UserBot> list, UserBot hero) {
        Print(name + ".entry", EntryOf(list, hero));
        if (hero == null) return;
        Print(name + ".id", (int)hero.id);
        Print(name + ".level", hero.level);
        Print(name + ".mucDotPha", hero.mucDotPha);
        Print(name + ".star", hero.star);
        Print(name + ".isUnlock", hero.isUnlock);
        Print(name + ".isUsing", hero.isUsing);
    }

    public static int Main(string[] args) {
        if (args.Length != 1) { Console.WriteLine("usage: railfort.exe FILE"); return 2; }
        UserData d;
        using (var stream = File.OpenRead(args[0])) d = (UserData)new BinaryFormatter().Deserialize(stream);
        Print("car.level", d.car.level);
        Print("car.slot", d.car.slot);
        Print("gold", d.items[(ItemID)7]);
        Slot("player", d.userPlayers, d.userPlayerUsing);
        Slot("bot1", d.userBots1, d.userBot1Using);
        return 0;
    }
}
