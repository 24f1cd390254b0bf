// C# copies of the test profile records (tests/engine/serial/ProfileRecords.h), read and written
// by the platform's own BinaryFormatter. Compiled into an assembly named "railfort", version
// 1.0.0.0, the library name our writer uses by default.
//   mono railfort.exe read FILE    checks every field of the file our writer made
//   mono railfort.exe write FILE   writes the same profile for our reader
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

public enum ItemID { None = 0, Gold = 7, Music = 20, Magma_1 = 1200, bot_pistol_1 = 3000 }
public enum TypeBot : byte { Player = 0, Pistol = 1, Riffle = 2 }

[Serializable] public class StarLevel { public int level; public int starAmount; }

[Serializable] public class Bot {
    public ItemID id; public TypeBot type; public string name; public bool isUnlock; public float price;
    public int level; public long startTime; public double seconds; public List<float> stats;
}

[Serializable] public class Profile {
    public Dictionary<ItemID, int> items; public bool tutCompleted; public int sessionCount;
    public List<int> completedTutID; public List<ItemID> listBotGun; public ItemID gunUsing;
    public List<StarLevel> listStarLevel; public List<string> names; public List<Bot> userPlayers;
    public Bot userPlayerUsing; public Bot userBot1Using; public Dictionary<ItemID, int> empty;
    public string dateStartQuest;
}

public static class Interop {
    static int failures;

    static void Check(bool ok, string what) {
        if (!ok) { Console.WriteLine("MISMATCH " + what); failures++; }
    }

    // The same values as fixture::MakeProfile().
    static Profile Expected() {
        var p = new Profile();
        p.items = new Dictionary<ItemID, int> { { ItemID.Gold, 2000 }, { (ItemID)4513, 5 }, { (ItemID)100, 0 } };
        p.tutCompleted = true;
        p.sessionCount = 12;
        p.completedTutID = new List<int> { 1, 2, 3 };
        p.listBotGun = new List<ItemID> { ItemID.Magma_1, ItemID.Gold };
        p.gunUsing = ItemID.Magma_1;
        p.listStarLevel = new List<StarLevel> { new StarLevel { level = 0, starAmount = 3 },
                                                new StarLevel { level = 1, starAmount = 2 } };
        p.names = new List<string> { "a", "", "\u00e9\u20ac" };
        p.userPlayers = new List<Bot>();
        for (int i = 0; i < 3; i++) {
            p.userPlayers.Add(new Bot { id = (ItemID)(3000 + i), type = (TypeBot)(i % 3), name = "bot " + i,
                                        isUnlock = i == 0, price = 1.5f * i, level = i,
                                        startTime = 638000000000000000L + i, seconds = 0.25 * i,
                                        stats = new List<float> { 1.0f, 2.5f, -3.0f } });
        }
        p.userPlayers.Add(null);
        p.userPlayerUsing = p.userPlayers[0];
        p.empty = new Dictionary<ItemID, int>();
        p.dateStartQuest = "12/26/2026 00:00:00";
        return p;
    }

    static void Compare(Profile want, Profile got) {
        Check(got.items.Count == want.items.Count, "items.Count");
        foreach (var pair in want.items)
            Check(got.items.ContainsKey(pair.Key) && got.items[pair.Key] == pair.Value, "items[" + (int)pair.Key + "]");
        Check(got.tutCompleted == want.tutCompleted, "tutCompleted");
        Check(got.sessionCount == want.sessionCount, "sessionCount");
        Check(string.Join(",", got.completedTutID) == string.Join(",", want.completedTutID), "completedTutID");
        Check(string.Join(",", got.listBotGun) == string.Join(",", want.listBotGun), "listBotGun");
        Check(got.gunUsing == want.gunUsing, "gunUsing");
        Check(got.listStarLevel.Count == want.listStarLevel.Count, "listStarLevel.Count");
        for (int i = 0; i < want.listStarLevel.Count; i++)
            Check(got.listStarLevel[i].level == want.listStarLevel[i].level &&
                  got.listStarLevel[i].starAmount == want.listStarLevel[i].starAmount, "listStarLevel[" + i + "]");
        Check(string.Join("|", got.names) == string.Join("|", want.names), "names");
        Check(got.userPlayers.Count == want.userPlayers.Count, "userPlayers.Count");
        for (int i = 0; i < 3; i++) {
            Bot w = want.userPlayers[i], g = got.userPlayers[i];
            string at = "userPlayers[" + i + "].";
            Check(g.id == w.id, at + "id");
            Check(g.type == w.type, at + "type");
            Check(g.name == w.name, at + "name");
            Check(g.isUnlock == w.isUnlock, at + "isUnlock");
            Check(g.price == w.price, at + "price");
            Check(g.level == w.level, at + "level");
            Check(g.startTime == w.startTime, at + "startTime");
            Check(g.seconds == w.seconds, at + "seconds");
            Check(string.Join(",", g.stats) == string.Join(",", w.stats), at + "stats");
        }
        Check(got.userPlayers[3] == null, "userPlayers[3] is null");
        Check(ReferenceEquals(got.userPlayerUsing, got.userPlayers[0]), "userPlayerUsing is userPlayers[0]");
        Check(got.userBot1Using == null, "userBot1Using is null");
        Check(got.empty != null && got.empty.Count == 0, "empty");
        Check(got.dateStartQuest == want.dateStartQuest, "dateStartQuest");
    }

    public static int Main(string[] args) {
        if (args.Length != 2) { Console.WriteLine("usage: railfort.exe read|write FILE"); return 2; }
        var formatter = new BinaryFormatter();
        if (args[0] == "write") {
            using (var stream = File.Create(args[1])) formatter.Serialize(stream, Expected());
            return 0;
        }
        Profile got;
        using (var stream = File.OpenRead(args[1])) got = (Profile)formatter.Deserialize(stream);
        Compare(Expected(), got);
        if (failures == 0) Console.WriteLine("OK");
        return failures == 0 ? 0 : 1;
    }
}
