// Steps the account tests take on the main window as a user takes them. Each gets the test case,
// whose clicks, waits and checks it uses.

// By the window's objects, then by its items (the delegates of a repeater are only items).
function findInWindow(tc, name) {
    return tc.findChild(mainWindow, name) || tc.findChild(mainWindow.contentItem.parent, name)
}

function windowItem(tc, name) {
    const found = findInWindow(tc, name)
    tc.verify(found !== null, name)
    return found
}

// The login dialog is made when a login is first wanted: closed if it is there.
function closeLoginDialog(tc) {
    const dialog = findInWindow(tc, "loginDialog")
    if (!dialog)
        return
    dialog.close()
    tc.tryCompare(dialog, "visible", false)
}

// The items of a dialog or a popup hang below its content item, not below the popup.
function inPopup(tc, popup, name) {
    const found = tc.findChild(popup.contentItem, name)
    tc.verify(found !== null, name)
    return found
}

// Layouts place their items at the next frame: a click goes where the user would see them.
function settle(tc) {
    mainWindow.update()
    tc.waitForRendering(mainWindow.contentItem, 1000)
}

function openedPopup(tc, name) {
    // A dialog may be made only when the answer that opens it comes.
    tc.tryVerify(function() { return findInWindow(tc, name) !== null }, 5000, name)
    const popup = windowItem(tc, name)
    tc.tryCompare(popup, "opened", true)
    settle(tc)
    return popup
}

// Clicks the entry of an opening menu whose action has that name.
function chooseFromMenu(tc, menu, actionName) {
    tc.tryCompare(menu, "opened", true)
    // A menu opened before the window's first frame makes its entries as it opens.
    settle(tc)
    for (let i = 0; i < menu.count; ++i) {
        const entry = menu.itemAt(i)
        if (entry && entry.action && entry.action.objectName === actionName) {
            tc.mouseClick(entry)
            return
        }
    }
    tc.fail("no entry " + actionName)
}

// A click on a menu's title in the menu bar, then on one of its entries.
function chooseFromMenuBar(tc, menuName, actionName) {
    const bar = windowItem(tc, "mainMenuBar")
    for (let i = 0; i < bar.count; ++i) {
        const title = bar.itemAt(i)
        if (title.menu && title.menu.objectName === menuName) {
            tc.mouseClick(title)
            chooseFromMenu(tc, title.menu, actionName)
            return
        }
    }
    tc.fail("no menu " + menuName)
}

// Types into a field of the main window as a user does.
function typeInto(tc, field, text) {
    settle(tc)
    tc.mouseClick(field)
    tc.tryCompare(field, "activeFocus", true)
    tc.keyClick(Qt.Key_A, Qt.ControlModifier)
    for (const c of text)
        tc.keyClick(c)
}

// From the title bar's account button to a logged-in account: the login page opens in the
// browser, which hands the login back to the program.
function logIn(tc) {
    tc.mouseClick(windowItem(tc, "accountButton"))
    const dialog = openedPopup(tc, "loginDialog")
    tc.mouseClick(inPopup(tc, dialog, "webLoginButton"))
    tc.tryCompare(user, "loginStatus", true, 10000)
}

function logOut(tc) {
    tc.mouseClick(windowItem(tc, "accountButton"))
    chooseFromMenu(tc, windowItem(tc, "accountMenu"), "logoutAction")
    tc.tryCompare(user, "loginStatus", false)
}

// The window as large as it is laid out for, and the one the keys go to.
function prepareWindow(tc) {
    mainWindow.width = 1280
    mainWindow.height = 800
    mainWindow.requestActivate()
    tc.tryCompare(mainWindow, "active", true)
}

// Scrolls the view that holds the item (the engraver panel scrolls) until the item shows.
function bringIntoView(tc, item) {
    let view = item.parent
    while (view && view.contentY === undefined)
        view = view.parent
    tc.verify(view !== null, "a scrolling view holds the item")
    const top = item.mapToItem(view.contentItem, 0, 0).y
    view.contentY = Math.max(0, Math.min(top - 10, view.contentHeight - view.height))
    tc.wait(0)
}

// Picks a combo box's entry as a user does: a click opens its list, a click takes the entry.
function chooseInCombo(tc, combo, text) {
    settle(tc)
    tc.mouseClick(combo)
    tc.tryCompare(combo.popup, "opened", true)
    const index = combo.find(text)
    tc.verify(index >= 0, text)
    const list = combo.popup.contentItem
    list.positionViewAtIndex(index, 0)
    tc.mouseClick(list.itemAtIndex(index))
    tc.tryCompare(combo.popup, "visible", false)
    tc.compare(combo.currentText, text)
}

function toastShown(spy, text) {
    for (let i = 0; i < spy.count; ++i) {
        if (spy.signalArguments[i][0] === text)
            return true
    }
    return false
}
