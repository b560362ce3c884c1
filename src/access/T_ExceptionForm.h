#pragma once
// The classic exception dialog, built in code: a title and a text chosen by the exception's
// class, and the exception's message.

#include "platform/widgets/TPNForm.h"

#include <QString>

#include <exception>

class TPNLabel;
class TPNButton;

// The class name of the system's exceptions; of a foreign std::exception, its C++ type name.
QString ExceptionClassName(const std::exception &E);
// The message of the system's exceptions; of a foreign one, its what() text.
QString ExceptionMessage(const std::exception &E);

class T_ExceptionForm : public TPNForm {
    Q_OBJECT
public:
    explicit T_ExceptionForm(QWidget *AOwner = nullptr);

    // Fills the dialog from E and shows it modally (TPN_Mensagem::ExibirModal).
    void SetException(const std::exception &E);

    QString Titulo() const;
    QString Texto() const;
    QString Mensagem() const;

private:
    TPNLabel *FTitulo;
    TPNLabel *FTexto;
    TPNLabel *FMensagem;
    TPNButton *FOk;
};
