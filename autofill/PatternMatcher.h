#pragma once
// Finds every place, at any rotation, where a template cut from a grey picture occurs again in
// that picture: the template is the most prominent closed outline inside the user's rectangle,
// learnt as a pyramid; the search sweeps all angles at the coarsest level and refines each
// candidate down to level 1. Progress and failure lines go to standard output.
#include <opencv2/core.hpp>

#include <vector>

// One place where the template was found, in pixels of the searched picture.
struct PatternMatch
{
    cv::Point2d topLeft;
    cv::Point2d topRight;
    cv::Point2d bottomRight;
    cv::Point2d bottomLeft;
    cv::Point2d center;
    // Degrees from -180 to 180, counter-clockwise on screen.
    double angle = 0;
    double score = 0;
};

class PatternMatcher
{
public:
    struct LearntPattern
    {
        std::vector<cv::Mat> levels;
        std::vector<cv::Scalar> means;
        std::vector<double> norms;
        std::vector<double> inverseAreas;
        std::vector<bool> flatLevels;
        bool isLearnt = false;
    };

    struct MatchCandidate
    {
        cv::Point2d position;
        double score = 0;
        double angle = 0;
        cv::RotatedRect footprint;
        bool removed = false;
    };

    // A deep copy of the 8-bit grey picture, and the template chosen inside area; false when
    // none could be chosen.
    bool setTemplate(const cv::Mat& picture, const cv::Rect& area);
    void learnPattern();
    // True when at least one copy was found; the copies are then in results().
    bool match();
    const std::vector<PatternMatch>& results() const { return m_results; }

    // Levels above the template itself that the pyramid gets.
    int pyramidLevelCount(const cv::Mat& templ) const;
    // Normalised correlation of template level `level` at every position of searched.
    cv::Mat scoreMap(const cv::Mat& searched, int level) const;

    static cv::Point2f rotatePoint(const cv::Point2f& p, const cv::Point2f& center, double radians);
    static cv::Size bestRotatedSize(const cv::Size& source, const cv::Size& templ, double degrees);
    static cv::Mat rotatedWindow(const cv::Mat& layer, const cv::Size& templ, const cv::Point2f& corner,
                                 double degrees);
    // Blanks the area of the last peak and gives the next maximum and its value.
    static double findNextPeak(cv::Mat& scores, cv::Point& peak, const cv::Size& templ, double maxOverlap);
    static void filterByScore(std::vector<MatchCandidate>& candidates, double minScore);
    static void filterByOverlap(std::vector<MatchCandidate>& candidates, double maxOverlap);
    static void orderAroundCentroid(std::vector<cv::Point2f>& points);

    int maxTargets = 50;
    double maxOverlap = 0;
    double minScore = 0.5;
    int minReducedArea = 1024;
    double angleRange = 179.5;
    const LearntPattern& learnt() const { return m_learnt; }
    int borderColor() const { return m_borderColor; }
    const cv::Mat& templatePicture() const { return m_templatePicture; }

private:
    // The top-level sweep: candidates at every angle, best first.
    std::vector<MatchCandidate> sweepTopLevel(const std::vector<cv::Mat>& sources, int n,
                                              const std::vector<double>& thresholds) const;
    // Follows a candidate down to level 1; false when it falls below a threshold.
    bool refine(MatchCandidate& candidate, const std::vector<cv::Mat>& sources, int n,
                const std::vector<double>& thresholds) const;

    LearntPattern m_learnt;
    int m_borderColor = 0;
    cv::Mat m_searchPicture;
    cv::Mat m_templatePicture;
    std::vector<PatternMatch> m_results;
};
