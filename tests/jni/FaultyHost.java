package tendro.jnitest;

// A host that went wrong: "MoreGame" throws once reached, "RateGame" is
// missing, the rest work.
public class FaultyHost {
    static int calls_BannerShow_Header;
    static int calls_BannerShow_Footer;
    static int calls_BannerHide;
    static int calls_IntertialCall;
    static int calls_MoreGame;

    public static void BannerShow_Header() { calls_BannerShow_Header++; }
    public static void BannerShow_Footer() { calls_BannerShow_Footer++; }
    public static void BannerHide() { calls_BannerHide++; }
    public static void IntertialCall() { calls_IntertialCall++; }

    public static void MoreGame() {
        calls_MoreGame++;
        throw new IllegalStateException("store page unavailable");
    }

    public static void reset() {
        calls_BannerShow_Header = 0;
        calls_BannerShow_Footer = 0;
        calls_BannerHide = 0;
        calls_IntertialCall = 0;
        calls_MoreGame = 0;
    }
}
