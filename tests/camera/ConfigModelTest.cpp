/*
 * Checks the list model that edits a plate's thickness ranges together with the camera object that
 * stores them. The fixture links the two in both directions, so a change made through the model
 * can be looked up with the camera's findConfigs, and a tree loaded into the camera shows up as
 * model rows. The tests cover inserting, limiting, choosing, deleting, saving and confirming rows,
 * then the plate list and switching between plates. In saveItem and confirmItem 0 means success,
 * whereas the plate moves and deletes return 1 when they did something.
 */
#include "camera/VgCamera.h"
#include "camera/VgCameraConfigModel.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a record for one thickness range. The calibrated form has lens data but no WorldMatrix,
// so tests that need a complete record add that themselves.
VgCameraConfig range(double from, double to, bool calibrated = false)
{
    VgCameraConfig record;
    record.From = from;
    record.To = to;
    if (calibrated) {
        record.CameraMatrix = (cv::Mat_<double>(3, 3) << 1000, 0, 640, 0, 1000, 480, 0, 0, 1);
        record.DistCoeffs = (cv::Mat_<double>(1, 5) << -0.1, 0.05, 0, 0, 0);
        record.NewCameraMatrix = record.CameraMatrix.clone();
        record.IsCalibration = true;
    }
    return record;
}

} // namespace

// A controller and its list model on keys M / Cam / Standard Plate, the local file in a folder
// of the test's own.
class ConfigModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        camera.setAppDir(dir.path());
        camera.setConfigModel(&model);
        // The lambda reads the field at each call, so a test can change thickness just before the
        // action that depends on it.
        camera.setMaterialThicknessSource([this] { return thickness; });
        model.setCamera(&camera);
        camera.setCrrMachineId("M");
        camera.setCrrDeviceName("Cam");
    }

    void rows(const CameraConfigList& records)
    {
        model.setConfigs(records);
        model.itemReset();
    }

    QVariant role(int row, int role) const { return model.data(model.index(row), role); }

    // Declared before camera and model, so the folder and the thickness value still exist while
    // those two are destroyed.
    QTemporaryDir dir;
    double thickness = 0.0;
    VgCamera camera;
    VgCameraConfigModel model;
};

TEST_F(ConfigModelTest, NewModelAndMatrixTexts)
{
    VgCameraConfigModel fresh;
    EXPECT_EQ(fresh.configsSize(), 1);
    EXPECT_EQ(fresh.data(fresh.index(0), VgCameraConfigModel::From).toDouble(), 4);
    EXPECT_EQ(fresh.data(fresh.index(0), VgCameraConfigModel::To).toDouble(), 5);
    EXPECT_EQ(fresh.data(fresh.index(0), VgCameraConfigModel::DistCoeffs).toString(),
              "{ 0.000, 0.000, 0.000, 0.000, 0.000}");
    EXPECT_EQ(VgCameraConfigModel::matrixText(cv::Mat()), "{ }");
    // The model has one row, so index(3) is an invalid index and data answers with an invalid
    // QVariant; the next line expects the same for a role the model does not serve.
    EXPECT_FALSE(fresh.data(fresh.index(3), VgCameraConfigModel::From).isValid());
    EXPECT_FALSE(fresh.data(fresh.index(0), Qt::DisplayRole).isValid());
    EXPECT_EQ(fresh.roleNames().value(VgCameraConfigModel::From), "From");
    // Qt::UserRole is 256, so the model's roles begin right after it. The fixed numbers catch a
    // role inserted or moved between From and IsCalibration.
    EXPECT_EQ(VgCameraConfigModel::From, 257);
    EXPECT_EQ(VgCameraConfigModel::IsCalibration, 271);
}

TEST_F(ConfigModelTest, InsertedRangesFollowTheLastOne)
{
    rows({range(0, 2)});
    model.inserItem();
    // The new range starts one above the previous To, 2 + 1 = 3, and spans two, so it ends at 5.
    EXPECT_EQ(role(1, VgCameraConfigModel::From).toDouble(), 3);
    EXPECT_EQ(role(1, VgCameraConfigModel::To).toDouble(), 5);
    EXPECT_EQ(role(1, VgCameraConfigModel::FromPrev).toDouble(), 3);
    // FromPrev gives the lowest start the row above allows; the first row has none above and gets
    // 0.
    EXPECT_EQ(role(0, VgCameraConfigModel::FromPrev).toInt(), 0);
    rows({});
    model.inserItem();
    EXPECT_EQ(role(0, VgCameraConfigModel::To).toDouble(), 2);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.inserItem(1, 3);
    EXPECT_EQ(model.configsSize(), 2);
    // Adding a row must not reset the whole model, which would make views drop their state.
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(ConfigModelTest, UpperBoundStopsBelowTheNextRange)
{
    // The next range starts at 4, so the highest upper bound is 4 - 1 = 3: 4 and 6 are both stored
    // as 3, while 3 and 2 pass unchanged. setData still returns true when it lowers the value.
    const std::pair<int, double> cases[] = {{3, 3}, {4, 3}, {6, 3}, {2, 2}};
    for (const auto& [value, stored] : cases) {
        rows({range(0, 3), range(4, 6)});
        ASSERT_TRUE(model.setData(model.index(0), value, VgCameraConfigModel::To));
        EXPECT_EQ(role(0, VgCameraConfigModel::To).toDouble(), stored) << value;
    }
    rows({range(0, 3), range(4, 6)});
    model.setData(model.index(1), 9, VgCameraConfigModel::To);
    EXPECT_EQ(role(1, VgCameraConfigModel::To).toDouble(), 9) << "the last row has no neighbour";
    EXPECT_FALSE(model.setData(model.index(5), 1, VgCameraConfigModel::To));
}

TEST_F(ConfigModelTest, ThicknessChoosesTheRow)
{
    // Bounds are inclusive, so 10 picks row 2. A thickness in a gap takes the row below it (3.5
    // goes to 0..3), one above all ranges takes the last row, and zero or negative values take the
    // first.
    const std::pair<double, int> cases[] = {{3.5, 0}, {5, 1}, {20, 2}, {0, 0}, {-4, 0}, {10, 2}};
    for (const auto& [t, row] : cases) {
        // Rows are rebuilt for each case, so a selection left by the previous one cannot decide
        // the result.
        rows({range(0, 3, true), range(4, 6, true), range(7, 10, true)});
        model.changeCrrConfig(t);
        EXPECT_EQ(model.getSelectIndex(), row) << t;
        EXPECT_EQ(camera.getCrrConfig().From, model.getConfigs().at(row).From) << t;
        EXPECT_TRUE(model.getConfigs().at(row).Selected);
    }
    EXPECT_EQ(camera.findConfigs("M", "Cam", "Standard Plate").size(), 3) << "the rows reach the tree";

    rows({});
    camera.setCrrConfig(range(7, 10, true));
    model.changeCrrConfig(5);
    EXPECT_FALSE(camera.getCalibration()) << "without rows the current record starts afresh";
    EXPECT_EQ(camera.getCrrConfig().From, VgCameraConfig().From);

    camera.setCrrPlateName("");
    model.setSelectIndex(-1);
    model.changeCrrConfig(5);
    EXPECT_EQ(model.getSelectIndex(), -1) << "without a plate name nothing happens";
}

TEST_F(ConfigModelTest, SelectionFollowsDeletes)
{
    rows({range(0, 1, true), range(2, 3, true), range(4, 5, true)});
    model.setSelectIndex(2);
    model.deleteIndex(0);
    // The selected record moved from row 2 to row 1 when row 0 went, so the index is lowered to
    // stay on the record that starts at 4.
    EXPECT_EQ(model.getSelectIndex(), 1);
    EXPECT_EQ(model.getConfigs().at(model.getSelectIndex()).From, 4);
    // Fits the range 2..3, the only row left after the next delete.
    thickness = 2.5;
    model.deleteIndex(1);
    EXPECT_EQ(model.getSelectIndex(), 0) << "deleting the selected row chooses by thickness again";
    EXPECT_EQ(camera.findConfigs("M", "Cam", "Standard Plate").size(), 1);
    EXPECT_TRUE(QFile::exists(camera.localConfigPath()));
}

TEST_F(ConfigModelTest, SaveItemCopiesTheCurrentRecordIntoTheSelectedRow)
{
    rows({range(0, 1, true), range(2, 3, true), range(4, 5)});
    model.setSelectIndex(1);
    // The range 9..9 and the cleared Selected mark differ from row 1 on purpose: if saving copied
    // them too, the checks below would show it.
    VgCameraConfig current = range(9, 9, true);
    current.OffsetX = 7.5;
    current.Selected = false;
    camera.setCrrConfig(current);
    EXPECT_EQ(model.saveItem(1), 0);
    const CameraConfigList saved = model.getConfigs();
    EXPECT_EQ(saved[1].OffsetX, 7.5);
    EXPECT_EQ(saved[1].From, 2) << "the row keeps its own range";
    EXPECT_TRUE(saved[1].Selected);
    EXPECT_TRUE(saved[1].IsSave);
    EXPECT_EQ(saved[1].SaveTime.size(), 12);
    EXPECT_EQ(saved[0].OffsetX, 0.0) << "row 0 is not the selected row";
    // Saving a row other than the selected one succeeds but does not take over the current record,
    // so the offset stays 0.
    EXPECT_EQ(model.saveItem(0), 0);
    EXPECT_EQ(model.getConfigs()[0].OffsetX, 0.0);
    EXPECT_EQ(model.saveItem(2), 1) << "an uncalibrated row is refused";
    EXPECT_FALSE(model.getConfigs()[2].IsSave);
}

TEST_F(ConfigModelTest, ConfirmNeedsAWorldMatrix)
{
    VgCameraConfig complete = range(0, 2, true);
    complete.WorldMatrix = cv::Mat::eye(3, 3, CV_64F);
    rows({range(0, 2, true), complete});
    // Lens calibration alone is not enough: row 0 lacks the world matrix and is refused with 1, as
    // is index 7 outside the list.
    EXPECT_EQ(model.confirmItem(0), 1);
    EXPECT_FALSE(model.getConfigs()[0].IsConfirm);
    EXPECT_EQ(model.confirmItem(1), 0);
    EXPECT_TRUE(model.getConfigs()[1].IsConfirm);
    EXPECT_EQ(model.confirmItem(7), 1);
}

TEST_F(ConfigModelTest, CalibrationStoresTheRecordUnderCalibration)
{
    rows({range(0, 2), range(3, 5)});
    model.initCalibration("Cam", 1);
    // 42..43 matches no row, so finding 3..5 afterwards proves that the row's own range was kept
    // and only the calibration result was taken over.
    VgCameraConfig result = range(42, 43, true);
    result.WorldMatrix = cv::Mat::eye(3, 3, CV_64F);
    camera.setCalibrationConfig(result);
    model.calibration();
    const CameraConfigList after = model.getConfigs();
    EXPECT_EQ(after[1].From, 3);
    EXPECT_EQ(after[1].To, 5);
    EXPECT_TRUE(after[1].IsSave);
    EXPECT_TRUE(after[1].getWorldStatus());
    const CameraConfigList stored = camera.findConfigs("M", "Cam", "Standard Plate");
    ASSERT_EQ(stored.size(), 2) << "the other range of the plate stays";
    EXPECT_TRUE(stored[1].getWorldStatus());
}

TEST_F(ConfigModelTest, PlatesMoveWithinTheirBounds)
{
    model.setPlateList({"Standard Plate", "Honeycomb Plate", "A", "B"});
    // Here index 0 means the third entry: the first two plates are fixed and not counted.
    // upPlate(1) therefore swaps B with A, and upPlate(0) has nowhere to go.
    EXPECT_EQ(model.upPlate(0), 0);
    EXPECT_EQ(model.upPlate(1), 1);
    EXPECT_EQ(model.getPlateList(), (QStringList{"Standard Plate", "Honeycomb Plate", "B", "A"}));
    EXPECT_EQ(model.downPlate(1), 0);
    EXPECT_EQ(model.deletePlate(0), 1);
    EXPECT_EQ(model.getPlateList(), (QStringList{"Standard Plate", "Honeycomb Plate", "A"}));

    model.setPlateList({"Standard Plate", "A", "B"});
    // The Qmpro calls skip only one fixed plate, so index 1 is the third entry. Index -1 would
    // reach the fixed plate itself and is refused.
    EXPECT_EQ(model.upPlateQmpro("M", "Cam", 0), 0);
    EXPECT_EQ(model.upPlateQmpro("M", "Cam", 1), 1);
    EXPECT_EQ(model.getPlateList(), (QStringList{"Standard Plate", "B", "A"}));
    EXPECT_EQ(model.deletePlateQmpro("M", "Cam", 1), 1);
    EXPECT_EQ(model.deletePlateQmpro("M", "Cam", 2), 0);
    EXPECT_EQ(model.deletePlateQmpro("M", "Cam", -1), 0);

    model.setPlateList({"1", "2", "3", "4", "5"});
    QSignalSpy changed(&model, &VgCameraConfigModel::plateListChanged);
    // The list already holds five plates and does not grow, yet plateListChanged is emitted once.
    model.insertPlate("6");
    EXPECT_EQ(model.getPlateList().size(), 5);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ConfigModelTest, PlateIndexOutsideTheListGoesToZero)
{
    model.setPlateList({"Standard Plate", "Honeycomb Plate", "A"});
    QSignalSpy changed(&model, &VgCameraConfigModel::plateIndexChanged);
    model.setPlateIndex(2);
    EXPECT_EQ(camera.getCrrPlateName(), "A");
    model.setPlateIndex(7);
    EXPECT_EQ(model.getPlateIndex(), 0);
    // An index outside the list resets the index to 0 but leaves the camera's plate name as it
    // was.
    EXPECT_EQ(camera.getCrrPlateName(), "A");
    model.setPlateIndex(0);
    // Setting 2 and then 7 gave one signal each; setting 0 again gave none because the index was
    // already 0. setSelectIndex below differs and signals even when the value is unchanged.
    EXPECT_EQ(changed.count(), 2);
    QSignalSpy selected(&model, &VgCameraConfigModel::selectIndexChanged);
    model.setSelectIndex(1);
    model.setSelectIndex(1);
    EXPECT_EQ(selected.count(), 2);
}

TEST_F(ConfigModelTest, ChangeConfigsLoadsThePlateAndKeepsItsSelection)
{
    DeviceConfigMap tree;
    // Both plates start with a Selected row, so the test can tell the mark that is kept from the
    // one that is cleared.
    VgCameraConfig chosen = range(4, 6, true);
    chosen.Selected = true;
    tree["M"]["Cam"]["Standard Plate"] = {range(0, 3, true), chosen};
    VgCameraConfig otherSelected = range(0, 9, true);
    otherSelected.Selected = true;
    tree["M"]["Cam"]["Honeycomb Plate"] = {otherSelected};
    PlateOrderMap order;
    order["M"]["Cam"] = QStringList{"Standard Plate", "Honeycomb Plate"};
    camera.setConfigTree(tree, order);
    model.setPlateList(order["M"]["Cam"]);

    camera.changeConfigs("M", "Cam", "Standard Plate");
    EXPECT_EQ(model.getSelectIndex(), 1);
    EXPECT_EQ(camera.getCrrConfig().From, 4);
    EXPECT_FALSE(camera.findConfigs("M", "Cam", "Honeycomb Plate")[0].Selected) << "other plates lose their mark";

    camera.changeConfigs("Fresh", "Cam", "");
    EXPECT_EQ(model.configsSize(), 0);
    EXPECT_FALSE(camera.getCrrConfig().IsCalibration);
    // genInitConfig takes no keys, so the machine id is set first; its single row ending at 2 is
    // then found under that machine.
    camera.setCrrMachineId("Fresh");
    camera.genInitConfig();
    ASSERT_EQ(model.configsSize(), 1);
    EXPECT_EQ(model.getConfigs()[0].To, 2);
    EXPECT_EQ(camera.findConfigs("Fresh", "Cam", "Standard Plate").size(), 1);
}
