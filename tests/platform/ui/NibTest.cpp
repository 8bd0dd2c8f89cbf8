/*
 * Checks how XML layouts become object trees and how outlets tie those objects to each other and
 * to an owner. A layout is parsed into a Nib, which is then instantiated as often as wanted;
 * outlets are delivered by name through setOutlet, which the two classes here override. Faults are
 * observed through captured log lines: a bad element costs one line and the rest still loads,
 * while a bad document gives no Nib. The last test goes the whole way from a file in the bundle to
 * a controller's view.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ClassRegistry.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/Nib.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

namespace ui {
namespace {

class NameCell : public TableViewCell {
public:
    std::shared_ptr<Label> nameLabel;
    bool setOutlet(std::string_view name, Object* value) override {
        // Names this class does not know go to the base class, so outlets it inherits keep
        // working. The result tells the loader whether the outlet was taken.
        if (name != "nameLabel") return TableViewCell::setOutlet(name, value);
        nameLabel = ObjectCast<Label>(value);
        return true;
    }
};

class ChooserController : public ViewController, public TableViewDataSource, public TableViewDelegate {
public:
    std::shared_ptr<TableView> table;
    std::shared_ptr<NavigationItem> item;
    // Counts viewDidLoad calls, to show that asking for the view again does not load it again.
    int loads = 0;

    bool setOutlet(std::string_view name, Object* value) override {
        if (name == "table") table = ObjectCast<TableView>(value);
        else if (name == "item") item = ObjectCast<NavigationItem>(value);
        else return ViewController::setOutlet(name, value);
        return true;
    }
    void viewDidLoad() override { ++loads; }
    int numberOfRowsInSection(TableView*, int) override { return 0; }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView*, IndexPath) override { return nullptr; }
};

// Has two top-level objects, the root view and the cell, so instantiating gives two entries in
// that order. The destination "owner" is no id in the layout: it stands for the object passed to
// instantiateWithOwner. The two outlets at the end belong to the owner and point at nested
// objects.
constexpr const char* kChooser = R"(<layout>
  <object class="View" id="root" frame="0 0 480 320" backgroundColor="10 20 30">
    <object class="NavigationBar" id="bar" frame="0 0 480 44">
      <object class="NavigationItem" id="item" title="Songs"/>
    </object>
    <object class="TableView" id="table" frame="0 44 480 276" rowHeight="60">
      <outlet property="dataSource" destination="owner"/>
      <outlet property="delegate" destination="owner"/>
    </object>
  </object>
  <object class="NameCell" id="cell" reuseIdentifier="NameCellIdentifier" frame="0 0 480 60">
    <object class="Label" id="name" frame="10 5 300 30" text="x" fontSize="17" textAlignment="center"/>
    <outlet property="nameLabel" destination="name"/>
  </object>
  <outlet property="table" destination="table"/>
  <outlet property="item" destination="item"/>
</layout>)";

class UiNib : public ::testing::Test {
protected:
    void SetUp() override {
        // A layout can name these test classes only once they are registered. SetUp runs before
        // every test, so the same names are added again and again.
        ClassRegistry::add<NameCell>("NameCell");
        ClassRegistry::add<ChooserController>("ChooserController");
    }
};

TEST_F(UiNib, InstantiatesObjectsPropertiesNestingAndOutlets) {
    const auto nib = Nib::nibWithContents("Chooser", kChooser);
    ASSERT_TRUE(nib);
    ChooserController owner;
    foundation::LogCapture log;
    const auto objects = nib->instantiateWithOwner(&owner);
    EXPECT_TRUE(log.lines().empty());
    ASSERT_EQ(objects.size(), 2u);
    auto root = std::dynamic_pointer_cast<View>(objects[0]);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->frame(), RectMake(0, 0, 480, 320));
    // The layout gives three numbers for the colour; the alpha then comes out as 255.
    EXPECT_EQ(root->backgroundColor(), (Color{10, 20, 30, 255}));
    ASSERT_EQ(root->subviews().size(), 2u);
    ASSERT_TRUE(owner.table);
    // The outlet must hold the very table that sits in the view tree, not a second one made for
    // the owner.
    EXPECT_EQ(owner.table, root->subviews()[1]);
    EXPECT_EQ(owner.table->rowHeight(), 60.0f);
    EXPECT_EQ(owner.table->dataSource(), &owner);
    EXPECT_EQ(owner.table->delegate(), &owner);
    ASSERT_TRUE(owner.item);
    EXPECT_EQ(owner.item->title(), "Songs");
    EXPECT_EQ(std::static_pointer_cast<NavigationBar>(root->subviews()[0])->topItem(), owner.item);

    auto cell = std::dynamic_pointer_cast<NameCell>(objects[1]);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "NameCellIdentifier");
    EXPECT_EQ(cell->className(), "NameCell");
    ASSERT_TRUE(cell->nameLabel);
    // The label named by the outlet is also the cell's subview, since it is nested in the cell's
    // element.
    EXPECT_EQ(cell->nameLabel->superview(), cell.get());
    EXPECT_EQ(cell->nameLabel->textAlignment(), TextAlignment::Center);

    // Each instantiation makes new objects.
    const auto again = nib->instantiateWithOwner(nullptr);
    // With a null owner the outlets meant for the owner have no target, yet both top-level objects
    // are still made.
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NE(again[1], objects[1]);
}

TEST_F(UiNib, EachFaultGivesOneLogLineAndTheRestLoads) {
    // Each body holds one fault, and its single log line must contain the given text. In the first
    // case the unknown class takes its child and the outlet to "a" with it, so these add no lines
    // of their own. The words inf and nan are refused for sizes just as "wide" is, although many
    // number parsers accept them.
    const struct {
        const char* body;
        const char* logged;
    } cases[] = {
        {R"(<object class="Nonesuch" id="a"><object class="View"/></object><outlet property="table" destination="a"/>)",
         "unknown class \"Nonesuch\""},
        {R"(<object class="View" id="a"/><outlet property="nosuch" destination="a"/>)", "has no outlet nosuch"},
        {R"(<object class="View" colour="1 2 3"/>)", "cannot set colour of View"},
        {R"(<object class="View" frame="0 0 wide 10"/>)", "cannot set frame of View"},
        {R"(<object class="Label" fontSize="0"/>)", "cannot set fontSize of Label"},
        {R"(<object class="View" tag="1e10"/>)", "cannot set tag of View"},
        {R"(<object class="TableView" rowHeight="inf"/>)", "cannot set rowHeight of TableView"},
        {R"(<outlet property="table" destination="missing"/>)", "no object \"missing\""},
        {R"(<object class="NavigationItem"><object class="View"/></object>)", "NavigationItem cannot hold View"},
        // The refused child's outlets, and outlets to it, go with it.
        {R"(<object class="NavigationItem"><object class="TableView"><outlet property="dataSource" destination="owner"/>)"
         R"(<object class="View" id="inner"/></object></object><outlet property="view" destination="inner"/>)",
         "NavigationItem cannot hold TableView"},
        {R"(<object class="View" frame="nan 0 10 10"/>)", "cannot set frame of View"},
        {R"(<object class="View" frame="0 0 inf 10"/>)", "cannot set frame of View"},
        {R"(<object class="View" id="a"/><object class="Label" id="a"/><outlet property="view" destination="a"/>)",
         "a second object \"a\""},
    };
    for (const auto& c : cases) {
        // A valid view follows every body, so there is something to load after the fault.
        const std::string xml = std::string("<layout>") + c.body + R"(<object class="View" id="ok"/></layout>)";
        const auto nib = Nib::nibWithContents("Faulty", xml);
        ASSERT_TRUE(nib);
        ChooserController owner;
        // A new capture for each case keeps the count of one line from including earlier cases.
        foundation::LogCapture log;
        const auto objects = nib->instantiateWithOwner(&owner);
        ASSERT_EQ(log.lines().size(), 1u) << c.body;
        EXPECT_NE(log.lines()[0].find(c.logged), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("Faulty"), std::string::npos);
        // An empty result would mean that loading stopped at the fault and never reached the valid
        // view at the end.
        EXPECT_FALSE(objects.empty());
    }
}

TEST_F(UiNib, MissingOrMalformedLayoutsLogOnceAndGiveNothing) {
    foundation::LogCapture log;
    EXPECT_EQ(Nib::nibWithName("NoSuchLayout"), nullptr);
    // A name that climbs out of the layout folder is turned down like a missing one, with a null
    // result and a log line.
    EXPECT_EQ(Nib::nibWithName("../etc/passwd"), nullptr);
    // Here the inner element is never closed, so the XML itself is broken. The next text is
    // well-formed but has the wrong root element, and is refused as well.
    EXPECT_EQ(Nib::nibWithContents("Broken", "<layout><object class=\"View\"></layout>"), nullptr);
    EXPECT_EQ(Nib::nibWithContents("Other", "<scene/>"), nullptr);
    EXPECT_TRUE(LoadNibNamed("NoSuchLayout", nullptr).empty());
    ASSERT_EQ(log.lines().size(), 5u);
    EXPECT_NE(log.lines()[0].find("no layout NoSuchLayout"), std::string::npos);
    EXPECT_NE(log.lines()[2].find("Broken is malformed"), std::string::npos);
}

TEST_F(UiNib, AControllerLoadsItsViewFromTheLayoutNamedAfterItsClass) {
    const auto dir = std::filesystem::temp_directory_path() / ("ui-nib-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "ChooserController.xml") << kChooser;
    // The path must be set before view() is first called, because the controller looks for its
    // layout then and not when it is constructed.
    foundation::Bundle::setMainBundlePath(dir.string());

    auto controller = std::make_shared<ChooserController>();
    EXPECT_FALSE(controller->isViewLoaded());
    const auto view = controller->view();
    EXPECT_EQ(controller->view(), view);
    EXPECT_EQ(controller->loads, 1);
    EXPECT_EQ(view->frame(), RectMake(0, 0, 480, 320));
    EXPECT_EQ(view->viewController(), controller.get());
    ASSERT_TRUE(controller->table);
    // The controller itself was the owner while its layout loaded, so the table's data source
    // leads back to it.
    EXPECT_EQ(controller->table->dataSource(), controller.get());

    // A controller that names its layout, and one whose layout is missing.
    ViewController named("ChooserController");
    EXPECT_EQ(named.view()->frame(), RectMake(0, 0, 480, 320));
    // Capturing begins after the named controller has loaded, so the one line counted is about the
    // missing layout of the plain one, which still gets a view.
    foundation::LogCapture log;
    ViewController plain;
    EXPECT_TRUE(plain.view());
    EXPECT_EQ(log.lines().size(), 1u);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace ui
