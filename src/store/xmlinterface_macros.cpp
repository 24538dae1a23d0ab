// The macro library: the list of macros and the steps of each.

#include "xmlinterface_p.h"
#include "storelog.h"

#include <QDebug>

#include <algorithm>

using namespace xmlstore;

namespace {

void readIndexNameList(const TiXmlElement *root, QList<IndexNamePair> &list)
{
    // The list is emptied first, so a repeated call replaces the entries rather than adding to
    // them.
    list.clear();
    for (const TiXmlElement *e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        IndexNamePair p;
        setFixedText(p.index, e->Attribute("index"));
        setFixedText(p.name, e->Attribute("name"));
        list.append(p);
    }
    // Sorting by number puts 2 before 10, which a text comparison would reverse. The sort is
    // stable, so macros with equal indexes stay in file order: 10, 2a, 2b becomes 2a, 2b, 10.
    std::stable_sort(list.begin(), list.end(), [](const IndexNamePair &a, const IndexNamePair &b) {
        return textToInt(a.index) < textToInt(b.index);
    });
}

// The first or (secondOfPair == 1) second child element that has an
// attribute equal to mark.
TiXmlElement *findStep(TiXmlElement *macro, const char *mark, int secondOfPair)
{
    if (!macro)
        return nullptr;
    // The number of matches to pass over. For steps marked A, B, A and secondOfPair 1, the first A
    // lowers skip to 0 and the second A is returned; with a single A the result is null. Any
    // secondOfPair other than 1 selects the first match.
    int skip = secondOfPair == 1 ? 1 : 0;
    for (TiXmlElement *e = macro->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (hasAttributeValue(e, mark)) {
            if (skip == 0)
                return e;
            --skip;
        }
    }
    return nullptr;
}

TiXmlElement *previousElement(TiXmlElement *e)
{
    // TinyXML has no previous-element call, and a plain previous sibling may be a comment or text,
    // so nodes that aren't elements are stepped over.
    for (TiXmlNode *n = e->PreviousSibling(); n; n = n->PreviousSibling()) {
        if (TiXmlElement *p = n->ToElement())
            return p;
    }
    return nullptr;
}

// Removes from the macro matching macroKey every step for which remove()
// holds, in one save.
template<class Predicate>
void removeSteps(xmlInterface::Private *d, const QString &path, const XmlText &macroKey, Predicate remove)
{
    changeDocument(d, path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        TiXmlElement *e = macro ? macro->FirstChildElement() : nullptr;
        while (e) {
            // The next step is fetched first because RemoveChild deletes e, after which its
            // sibling links can't be read.
            TiXmlElement *next = e->NextSiblingElement();
            if (remove(e))
                macro->RemoveChild(e);
            e = next;
        }
    });
}

} // namespace

void xmlInterface::getMacroList(const QString &path, QList<IndexNamePair> &list)
{
    LockedFrame f(d.get(), path);
    // Without a root the list is left untouched; with a root that has no children it comes back
    // empty.
    if (f.root())
        readIndexNameList(f.root(), list);
}

void xmlInterface::addMacro(const QString &path, const XmlText &index, const XmlText &name)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        // No search is made for a macro with the same index; the new one goes last in the file.
        root->LinkEndChild(newMacroElement(index.c_str(), name.c_str()));
    });
}

void xmlInterface::addMacroItems(const QString &path, const QList<MacroStepInfo> &steps,
                                 const XmlText &macroKey)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        // The key may match the macro's index or its name, whichever macro comes first in the
        // file. The steps are appended after the existing ones in a single save.
        if (TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str()))
            appendSteps(macro, steps);
    });
}

void xmlInterface::getMacroItems(const QString &path, const XmlText &macroKey,
                                 QList<MacroStepInfo> &list)
{
    LockedFrame f(d.get(), path);
    // The lookup accepts a null root, so an unreadable file needs no check of its own and leaves
    // list as it was.
    if (const TiXmlElement *macro = findByAnyAttribute(f.root(), macroKey.c_str()))
        readList(macro, nullptr, kStepFields, list);
}

void xmlInterface::getMacroInfo(const QString &path, const XmlText &key, MacroIndexName &info)
{
    LockedFrame f(d.get(), path);
    if (!f.root())
        return;
    for (const TiXmlElement *e = f.root()->FirstChildElement(); e; e = e->NextSiblingElement()) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            if (sameText(a->Value(), key.c_str())) {
                // The name is taken from the attribute right after the matching one, which relies
                // on index being followed by name, the order newMacroElement writes. For index="3"
                // name="Jump" and key "3" this gives 3 and "Jump". If the match is the last
                // attribute, the name becomes empty; if nothing matches, info is unchanged.
                info.index = textToInt(a->Value());
                setFixedText(info.name, a->Next() ? a->Next()->Value() : "");
                return;
            }
        }
    }
}

void xmlInterface::removeMacroItems(const QString &path, const XmlText &macroKey,
                                    const XmlText &text)
{
    // strstr finds an empty text in any string, so without this check every step with at least one
    // attribute would be deleted.
    if (!*text.c_str()) {
        qCWarning(lcStore).noquote() << QStringLiteral("XML store: removing macro steps by an empty text is refused (%1)")
                                    .arg(path);
        return;
    }
    removeSteps(d.get(), path, macroKey, [&text](const TiXmlElement *e) {
        for (const TiXmlAttribute *a = e->FirstAttribute(); a; a = a->Next()) {
            // This is a substring test on every attribute: the text "12" also removes a step that
            // holds "120" somewhere. For an exact match on the mark alone there is
            // removeMacroItemsByMark.
            if (strstr(a->Value(), text.c_str()))
                return true;
        }
        return false;
    });
}

void xmlInterface::removeMacroItemsByMark(const QString &path, const XmlText &macroKey,
                                          const XmlText &mark)
{
    // An empty mark would otherwise equal the mark of every step that stores an empty one, and
    // remove them all.
    if (!*mark.c_str())
        return;
    removeSteps(d.get(), path, macroKey, [&mark](const TiXmlElement *e) {
        const char *value = e->Attribute("mark");
        return value && sameText(value, mark.c_str());
    });
}

void xmlInterface::modifyMacroItem(const QString &path, const XmlText &macroKey,
                                   const XmlText &mark, int secondOfPair, const MacroStepInfo &step)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        // The step is edited in place with the table of editable fields, not the full kStepFields
        // used for new steps, so its position in the macro does not change.
        if (TiXmlElement *e = findStep(macro, mark.c_str(), secondOfPair))
            writeFields(e, step, kStepEditFields);
    });
}

void xmlInterface::moveMacroItem(const QString &path, const XmlText &macroKey,
                                 const XmlText &mark, int direction, int secondOfPair)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        TiXmlElement *e = findStep(macro, mark.c_str(), secondOfPair);
        if (!e)
            return;
        // 1 moves the step one place towards the start and 0 one place towards the end. Other
        // values move nothing, and neither does a step already at that end.
        if (direction == 1) {
            if (TiXmlElement *prev = previousElement(e)) {
                // InsertBeforeChild inserts a copy, so the original has to be removed afterwards;
                // removing it first would delete the element being copied. Moving B up in A, B, C
                // gives B, A, B, C and then B, A, C.
                macro->InsertBeforeChild(prev, *e);
                macro->RemoveChild(e);
            }
        } else if (direction == 0) {
            if (TiXmlElement *next = e->NextSiblingElement()) {
                macro->InsertAfterChild(next, *e);
                macro->RemoveChild(e);
            }
        }
    });
}

void xmlInterface::insertMacroItem(const QString &path, const XmlText &macroKey,
                                   const XmlText &mark, const MacroStepInfo &step, int after)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = findByAnyAttribute(root, macroKey.c_str());
        if (TiXmlElement *e = findStep(macro, mark.c_str(), 0)) {
            // The insert calls copy the element instead of taking it over as LinkEndChild does, so
            // the local one is still owned here and the unique_ptr deletes it.
            std::unique_ptr<TiXmlElement> item(newItem(step, kStepFields));
            if (after)
                macro->InsertAfterChild(e, *item);
            else
                macro->InsertBeforeChild(e, *item);
        }
    });
}

bool xmlInterface::hasDocument(const QString &path)
{
    LockedFrame f(d.get(), path);
    // True when the file yields a root element; a document that can't be read, or has no root,
    // counts as absent.
    return f.root() != nullptr;
}

void xmlInterface::addMacro(const QString &path, const XmlText &index, const XmlText &name,
                            const QList<MacroStepInfo> &steps)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        TiXmlElement *macro = newMacroElement(index.c_str(), name.c_str());
        // The steps are attached before the macro is linked, so the whole macro reaches the file
        // in one save, unlike addMacro followed by addMacroItems, which saves twice.
        appendSteps(macro, steps);
        root->LinkEndChild(macro);
    });
}

void xmlInterface::replaceMacro(const QString &path, const XmlText &key, const XmlText &index,
                                const XmlText &name, const QList<MacroStepInfo> &steps)
{
    changeDocument(d.get(), path, [&](TiXmlElement *root) {
        // When nothing matches the key, the new macro is still added. The replacement goes to the
        // end of the file rather than into the old place; getMacroList sorts by index, so the file
        // position matters there only between equal indexes.
        if (TiXmlElement *old = findByAnyAttribute(root, key.c_str()))
            root->RemoveChild(old);
        TiXmlElement *macro = newMacroElement(index.c_str(), name.c_str());
        appendSteps(macro, steps);
        root->LinkEndChild(macro);
    });
}
