#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quorbel {

// Who took an attempt as the class list knows them, besides the typed name: the school's
// ID number and e-mail address, each empty when the list gives none.
struct StudentIdentity
{
    QString idNumber;
    QString email;

    bool isEmpty() const { return idNumber.isEmpty() && email.isEmpty(); }
    friend bool operator==(const StudentIdentity &a, const StudentIdentity &b)
    {
        return a.idNumber == b.idNumber && a.email == b.email;
    }
    friend bool operator!=(const StudentIdentity &a, const StudentIdentity &b) { return !(a == b); }
};

// The fields that follow "EOR" (and its time, when there is one) for a student the class
// list knows: "ID number: 10234" and "E-mail: ann@school.example", each only when given.
// Readers know the end of a block by its first field and take the time from the second
// only when it reads as one, so older readers pass over these, and a block of a student
// the list does not know keeps its "EOR" line as before.
QStringList studentIdentityFields(const StudentIdentity &student);

// Takes in one field after "EOR" when it is one of studentIdentityFields; false otherwise.
bool readStudentIdentityField(QStringView field, StudentIdentity &student);

} // namespace quorbel
