#!/usr/bin/env python3
"""Writes the game's configuration tables under data/ from their generation rules.

Run from anywhere: python3 tools/tablegen/tablegen.py. The files it writes are committed; the game
only reads them. Item ids are written by member name, other enums by number.
"""
import json
import math
import os
import struct

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
DATA = os.path.join(ROOT, "data")

# Enum values the tables use.
TYPE_BOT = {"Player": 0, "Pistol": 1, "Riffle": 2, "Bazoka": 3}
PRICE_TYPE = {"Coin": 0, "Gem": 1, "Ads": 2}
ENEMY_TYPE = {"Enemy_1": 0, "Boss": 1}
SKIN_CHAR = ["main", "luffy", "tanjiro", "zenitsu", "sasuke", "naruto", "char_blue", "char_captain",
             "char_cyclops", "char_huggy", "char_police", "char_superman", "char_deadpool", "char_fireman",
             "char_flash", "char_ironman", "char_red", "char_spiderman", "char_minion", "char_pikachu",
             "char_pooh", "char_shipper", "char_wolverine", "char_yellow"]
GUN_PIECES = ["Manh_NaoSung", "Manh_BangSung", "Manh_VoDan", "Manh_LoXo", "Manh_ConOc"]


def write(resource, table):
    path = os.path.join(DATA, resource + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        json.dump(table, out, indent=1)
        out.write("\n")


def car_level_data(rows=30):
    car = [dict(level=0, skin="car_5", gun="gun_1", slot=0, exp=100.0, gold=1000.0, damage=30.0,
                hp=500.0, crit=5.0, def_=5.0, expNeedToNewSkin=100.0, newSkin="car_2")]
    # (first row, slot, skin, gun, expNeedToNewSkin, newSkin), later bands win
    bands = [(1, 1, "car_6", "gun_6", 400.0, "car_3"), (5, 2, "car_3", "gun_3", 500.0, "car_4"),
             (10, 3, "car_4", "gun_4", 500.0, "car_1"), (15, 3, "car_1", "gun_5", 500.0, "car_2"),
             (20, 3, "car_2", "gun_2", 500.0, "car_2")]
    for i in range(1, rows):
        p = car[-1]
        band = [b for b in bands if b[0] <= i][-1]
        car.append(dict(level=p["level"] + 1, skin=band[2], gun=band[3], slot=band[1], exp=p["exp"] * 1.2,
                        gold=p["gold"] + 1500, damage=p["damage"] * 1.15, hp=p["hp"] * 1.1,
                        crit=p["crit"] * 1.01, def_=p["def_"] + 0.5, expNeedToNewSkin=band[4], newSkin=band[5]))
    last = car[-1]
    rows_out = [{("def" if k == "def_" else k): v for k, v in row.items()} for row in car]
    return dict(maxDmage=last["damage"], maxHP=last["hp"], maxDef=last["def_"], maxShield=100.0, maxSlot=3.0,
                maxCrit=last["crit"], levelSlot1=1, levelSlot2=5, levelSlot3=10, carLevelDatas=rows_out)


def hero_list(type_bot, first_skin, base_damage, step, speed_shoot, shoot_range, gold_need_to_up):
    rows = []
    for k in range(6):
        skin = first_skin + k
        name = SKIN_CHAR[skin]
        damage = float(base_damage + step * k)
        crit = float(5 + k)
        row = dict(id=name, type=TYPE_BOT[type_bot], name=name.replace("char_", "").capitalize(), skin=skin,
                   isUnlock=False, isUsing=False, price=0.0, priceType=PRICE_TYPE["Coin"], level=1,
                   damage=damage, crit=crit, speedShoot=speed_shoot, shootRange=shoot_range, mucDotPha=0,
                   itemCanDeDotPha=10, goldNeedToUp=gold_need_to_up, levelMax1=30, levelMax2=40, levelMax3=50,
                   star=1, damageMax=damage + 147 + 20 + 30, critMax=crit + 24.5 + 5 + 10, damageDotPha1=20.0,
                   critDotPha1=5.0, damageDotPha2=30.0, critDotPha2=10.0, goldDotPha=10000, adsDotPha=5,
                   adsDotPhaDaxem=0, adsUnlock=0)
        rows.append(row)
    rows[1]["price"] = 5000.0
    rows[2].update(priceType=PRICE_TYPE["Ads"], price=1.0)
    rows[3]["price"] = 5000.0
    rows[4]["price"] = 50000.0
    rows[5].update(priceType=PRICE_TYPE["Ads"], price=5.0)
    return rows


def heroes_level_data():
    return dict(listPlayers=hero_list("Player", 0, 20, 6, 1.0, 20.0, 1000),
                listBot1=hero_list("Pistol", 6, 8, 3, 1.0, 15.0, 300),
                listBot2=hero_list("Riffle", 12, 6, 3, 0.5, 18.0, 300),
                listBot3=hero_list("Bazoka", 18, 15, 5, 2.0, 20.0, 300))


def wave(ids, collect=False):
    """A wave as the editor leaves it: uniform waves keep their generator flag on."""
    uniform = len(set(ids)) == 1
    boss = len(ids) == 1 and not collect and ids[0].startswith("boss")
    return dict(enemyType=ENEMY_TYPE["Boss" if boss else "Enemy_1"], enemyAmount=len(ids), enemyID=list(ids),
                isCollectMode=collect, isValid=uniform, isRandom=False, enemyFirst=ids[0])


# Enemy pools by campaign stage; later stages mix in the special kinds.
TIERS = [
    ["enemy_1_1", "enemy_1_2", "enemy_1_3", "enemy_1_4", "enemy_1_5"],
    ["enemy_2_1", "enemy_2_2", "enemy_2_3", "enemy_2_4", "enemy_2_5"],
    ["enemy_3_1", "enemy_3_2", "enemy_3_3", "enemy_3_4", "enemy_3_5"],
    ["enemy_4_1", "enemy_4_2", "enemy_4_3", "enemy_4_4", "enemy_4_5"],
]
SPECIALS = [
    ["enemy_dog_1", "enemy_bomb_1", "enemy_fly_far_1"],
    ["enemy_dog_2", "enemy_bomb_2", "enemy_motobike_1", "enemy_fly_near_1", "enemy_tank_1"],
    ["enemy_bomb_3", "enemy_mud_1", "enemy_poison_1", "enemy_poison_2", "enemy_fly_far_2", "enemy_tank_2",
     "enemy_tank_3"],
    ["enemy_bomb_4", "enemy_bomb_5", "enemy_mud_2", "enemy_poison_3", "enemy_poison_4", "enemy_poison_5",
     "enemy_fly_near_2", "enemy_tank_4", "enemy_tank_5"],
]
STAGE_BOSSES = ["boss_2", "boss_train", "boss_doorfigure", "boss_toilet", "boss_banban_red", "boss_fly"]


def campaign_level(level):
    if level == 0:
        return dict(waveSetups=[wave(["enemy_1_1"] * 3), wave(["enemy_1_1"] * 4)], listEndlessWave=[])
    tier = min(level // 12, 3)
    basics = TIERS[tier] + (TIERS[tier - 1] if tier else [])
    specials = [s for t in range(tier + 1) for s in SPECIALS[t]] if level >= 3 else []
    wave_count = min(3 + level // 4, 9)
    size = min(4 + level // 3, 12)
    waves = []
    for w in range(wave_count):
        ids = []
        for k in range(size + w):
            pool = specials if specials and (k + w + level) % 4 == 3 else basics
            ids.append(pool[(level * 7 + w * 3 + k) % len(pool)])
        waves.append(wave(ids))
    if level % 5 == 4:
        # Every fifth level ends on a stage boss.
        waves.append(wave([STAGE_BOSSES[(level // 5) % len(STAGE_BOSSES)]]))
    return dict(waveSetups=waves, listEndlessWave=[])


BOSSES = [
    # bossName, bossId, Name, skin, levelUnlock
    (0, "boss_train", "Train", "default", 0),
    (1, "boss_toilet", "Toilet", "default", 5),
    (2, "boss_doorfigure", "Door", "default", 8),
    (3, "boss_2", "Blue", "default", 11),
    (4, "boss_banban_red", "Ban Ban", "red", 14),
    (5, "boss_fly", "Fly", "default", 17),
    (6, "boss_world_dragon_1", "Green Dragon", "green", 20),
    (7, "boss_world_dragon_red", "Red Dragon", "red", 24),
    (8, "boss_world_dragon_blue", "Blue Dragon", "blue", 28),
]


def boss_set_ups():
    rows = []
    for i, (name, boss_id, title, skin, unlock) in enumerate(BOSSES):
        rows.append(dict(level=i + 1, bossName=name, bossId=boss_id, isPass="boss%dPass" % (i + 1),
                         newSkeletonData=boss_id, Name=title, skin=skin, scale=[0.5, 0.5, 0.5],
                         pos=[0.0, -150.0, 0.0], scaleInReview=[0.2, 0.2, 0.2], posInReview=[0.0, -80.0, 0.0],
                         levelUnlock=unlock, preBoss=BOSSES[i - 1][1] if i else "None",
                         nextBoss=BOSSES[i + 1][1] if i + 1 < len(BOSSES) else "None"))
    return rows


def collect_set_up():
    return dict(waveSetups=[wave(["enemy_gold_1"] * (8 + 2 * w), collect=True) for w in range(10)],
                listEndlessWave=[])


def level_config():
    return dict(levelSetUps=[campaign_level(level) for level in range(50)], levelBossSetUps=boss_set_ups(),
                levelSetUpsCollect=[collect_set_up()])


def reward_stage():
    gold = [200 + 100 * i for i in range(150)]
    boss = [i for i in range(1, 150) if i % 5 == 0]
    dmin, dmax = [0] * 31, [0] * 31
    for i in range(31):
        if i <= 1:
            dmin[i], dmax[i] = 5, 6
        elif i <= 9:
            dmin[i], dmax[i] = 1, 3
        elif i <= 19:
            dmin[i], dmax[i] = 2, 5
        else:
            dmin[i], dmax[i] = 3, 6
    dmax[9], dmax[19] = 6, 7
    return dict(goldNormalMode=gold, dotPhaMin=dmin, dotPhaMax=dmax, RewardBoss=boss)


def reward_boss(stage):
    rows = [dict(gold=stage["goldNormalMode"][stage["RewardBoss"][i]] * 5, ticket=1 if i < 5 else 2, skin="None")
            for i in range(10)]
    return dict(rewardConfig=rows, rewardState="Scriptable/RewardStageTableData")


def reward_endless():
    rows = []
    for i in range(6):
        low = 2 * i
        rows.append(dict(manhDotPhaMin=low, manhDotPhaMax=0 if i == 0 else low + 2, bua=i + 2))
    return dict(waveRewardEndlesses=rows)


def drop_setup(base, step, levels=150):
    rows = []
    for level in range(levels):
        bonus = min(level // 10, 5) * step
        percents = [dict(IDManhSung=piece, percent=max(base - 5 * k, 2) + bonus) for k, piece in enumerate(GUN_PIECES)]
        rows.append(dict(percents=percents, goldDrop=0))
    return dict(levelDropPercent=rows)


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def enemy_stats(hp=100.0, atk=10.0, rows=30):
    # Each product in single precision, cut toward zero: row 1 of hp 100 is 104, not 105.
    table = [dict(hp=hp, atk=atk)]
    for i in range(1, rows):
        p = table[-1]
        a = float(math.trunc(f32(f32(p["atk"]) * f32(1.06))))
        if i <= 4:
            h = float(math.trunc(f32(f32(p["hp"]) * f32(1.05))))
        elif i <= 9:
            h = float(math.trunc(f32(f32(p["hp"]) * f32(1.07))))
        else:
            h = float(math.trunc(f32(f32(p["hp"]) + f32(50.0))))
        table.append(dict(hp=h, atk=a))
    return dict(enemyStatsNormal=table)


def main():
    write("Scriptable/CarLevelData", car_level_data())
    write("Scriptable/HeroesLevelData", heroes_level_data())
    write("Levels/LevelConfig", level_config())
    stage = reward_stage()
    write("Scriptable/RewardStageTableData", stage)
    write("Scriptable/RewardBossTableData", reward_boss(stage))
    write("Scriptable/RewardEndLess", reward_endless())
    write("Scriptable/PercentDropSetup", drop_setup(30, 2))
    write("Scriptable/PercentDropSetupCollect", drop_setup(40, 3))
    write("Enemies/EnemyStatsData", enemy_stats())


if __name__ == "__main__":
    main()
