#pragma once
// The start-up the toolkit's tests need: a fresh install folder, the session, the standard
// keys and the toolkit itself; and dialogs that are recorded instead of run (offscreen nobody
// presses their buttons).

#include "access/TPN_Mensagem.h"
#include "access/T_ExceptionForm.h"
#include "core/TConstanteInitialization.h"
#include "core/TDadosGerais.h"
#include "core/TTipoComumInitialization.h"
#include "data/T_ControleTBaseRegistro.h"
#include "widgets/TPNForm.h"
#include "support/TestDatabase.h" // readable QString values in failure messages
#include "ui_vcl/toolkit/TPN_Interface.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace TestToolkit {

inline QTemporaryDir &Raiz()
{
    static QTemporaryDir raiz;
    return raiz;
}

inline void Iniciar()
{
    qputenv("CALDRIX_ROOT", Raiz().path().toUtf8());
    TConstanteInitialization::INICIALIZAR();
    TDadosGerais::INICIALIZAR();
    TTipoComumInitialization::INICIALIZAR();
    TPN_Interface::INICIALIZAR();
}

// For the screens that edit records: the start-up above once per program, and the edit
// registry that Editar checks.
inline void IniciarParaCadastros()
{
    static const bool iniciado = (Iniciar(), true);
    Q_UNUSED(iniciado);
    if (!T_ControleTBaseRegistro::Instancia())
        T_ControleTBaseRegistro::INICIALIZAR();
}

// Each dialog shown, as "caption|text|message" for exception dialogs and the caption otherwise.
// The dashboard dialogs show title, subtitle and message in labels of fixed names.
inline QString TextosDashboard(TPNForm &pDialogo)
{
    QStringList textos;
    for (const char *nome : { "Lbl_Titulo", "Lbl_SubTitulo", "Lbl_Mensagem" })
        if (const auto *rotulo = qobject_cast<QLabel *>(pDialogo.FindComponent(QString::fromLatin1(nome))))
            textos << rotulo->text();
    return textos.isEmpty() ? pDialogo.Caption() : textos.join(QLatin1Char('|'));
}

struct TDialogosGravados {
    TDialogosGravados()
    {
        TPN_Mensagem::InstalarExibicao([this](TPNForm &pDialogo) {
            const auto *excecao = qobject_cast<T_ExceptionForm *>(&pDialogo);
            Dialogos << (excecao ? excecao->Titulo() + QLatin1Char('|') + excecao->Texto() + QLatin1Char('|')
                        + excecao->Mensagem()
                                 : TextosDashboard(pDialogo));
            if (AoExibir)
                AoExibir();
            if (auto *botao = Botao.isEmpty() ? nullptr : pDialogo.findChild<QAbstractButton *>(Botao))
                botao->click();
        });
    }
    ~TDialogosGravados() { TPN_Mensagem::InstalarExibicao({}); }
    QStringList Dialogos;
    std::function<void()> AoExibir;
    // The button that answers each dialog ("Btn_Sim"); none: closed as if nobody answered.
    QString Botao;
};

} // namespace TestToolkit
