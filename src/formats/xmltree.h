#pragma once

#include "formats/formatsupport.h"

#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

// What the XML readers share: a small tree of one element, read through XmlGuard.
namespace quorbel {

// A small tree of one element, enough for a question of a few dozen elements.
struct Node
{
    QString name;
    QXmlStreamAttributes attributes;
    QString text; // the element's own character data
    int line = 0;
    std::vector<std::unique_ptr<Node>> children;

    const Node *child(QStringView childName) const
    {
        for (const auto &c : children)
            if (c->name == childName)
                return c.get();
        return nullptr;
    }
    QString childText(QStringView childName) const
    {
        const Node *c = child(childName);
        return c ? c->text : QString();
    }
    QString attribute(QLatin1StringView attributeName) const
    {
        return attributes.value(attributeName).toString();
    }
};

// The element names the readers look at, shared instead of allocated anew for each
// element: a bank of 10,000 questions has a quarter of a million of them.
QString elementName(QStringView name);

// Reads the element the reader stands on, and all it holds, into a tree. With
// mixed, character data also stands among the children (as nodes without a name)
// in its place between the elements, for markup whose text and elements interleave.
//
// Children of the root that passOver names are read past without a node: a Moodle
// question's name, grade and display settings are half its elements and never used.
std::unique_ptr<Node> readNode(XmlGuard &guard, QXmlStreamReader &xml, bool mixed = false,
                               bool (*passOver)(QStringView name) = nullptr);

// The error that stopped a reading, as the guard or the reader tells it.
Expected<Conversion> xmlFailure(const XmlGuard &guard, const QXmlStreamReader &xml);
// Whether the reading stopped on a fault (an end too soon is no fault of a part read).
bool failed(const XmlGuard &guard, const QXmlStreamReader &xml);

// The questions and title as XML can hold them, with a finding when anything was left out.
struct XmlSafe
{
    QString title;
    QVector<Question> questions;
    QVector<Finding> findings;
};
XmlSafe xmlSafeQuestions(const QVector<Question> &questions, const QString &title);
// What an XML writer writes: the questions prepared as for every format, made safe for
// XML and prepared again (a text of only characters XML cannot hold is empty once they
// are left out), each finding told once. Fails when no question is left to write.
Expected<XmlSafe> preparedForXml(const QVector<Question> &questions, const QString &title);

} // namespace quorbel
