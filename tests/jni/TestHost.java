package tendro.jnitest;

// Stands in for the host's activity: every request only counts its calls.
public class TestHost {
    static int calls_BannerShow_Header;
    static int calls_BannerShow_Footer;
    static int calls_BannerHide;
    static int calls_IntertialCall;
    static int calls_MoreGame;
    static int calls_RateGame;

    public static void BannerShow_Header() { calls_BannerShow_Header++; }
    public static void BannerShow_Footer() { calls_BannerShow_Footer++; }
    public static void BannerHide() { calls_BannerHide++; }
    public static void IntertialCall() { calls_IntertialCall++; }
    public static void MoreGame() { calls_MoreGame++; }
    public static void RateGame() { calls_RateGame++; }

    public static void reset() {
        calls_BannerShow_Header = 0;
        calls_BannerShow_Footer = 0;
        calls_BannerHide = 0;
        calls_IntertialCall = 0;
        calls_MoreGame = 0;
        calls_RateGame = 0;
    }
}
