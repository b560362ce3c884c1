#pragma once
// What the desk tests share, on top of the ticket fixture: the logged-in technician Ana
// (101, company department 10 "SUPORTE", grade 3 of support department 6, whose waiting list
// goes by queue unless a case orders it by score) with her house profile, waiting tickets of
// customer 503 (no opening hours: always available), and the windows closed after each case.

#include "../tickets/NovoSuporteTeste.h"

#include "config/TSysCfgNorvia.h"
#include "config/TSysCfgNorviaGlobals.h"
#include "widgets/TPNControles.h"
#include "widgets/TPNForm.h"
#include "support/desk/T_NovoSuporteMultiplo.h"
#include "support/desk/TfCad_NovoSuporteMultiplo.h"
#include "ui_vcl/grids/TMultiSelect.h"

#include <QListWidget>
#include <QThreadPool>

// A double click on a row's first shown column: the grids' models carry every column of
// their lists, shown or not.
inline void DuploCliqueVisivel(QAbstractItemView *pGrade, int pLinha)
{
    for (int coluna = 0; coluna < pGrade->model()->columnCount(); ++coluna) {
        const QRect celula = pGrade->visualRect(pGrade->model()->index(pLinha, coluna));
        if (celula.isEmpty())
            continue;
        QTest::mouseClick(pGrade->viewport(), Qt::LeftButton, {}, celula.center());
        QTest::mouseDClick(pGrade->viewport(), Qt::LeftButton, {}, celula.center());
        return;
    }
    ADD_FAILURE() << "no column shown";
}

class TMesaSuporteTeste : public TNovoSuporteTeste {
protected:
    static constexpr int kClienteLivre = 503;

    void SetUp() override
    {
        TNovoSuporteTeste::SetUp();
        TSysCfgNorviaGlobals::INICIALIZAR();
        Executar(QStringLiteral("update SUPORTE_DEPARTAMENTO set TIPO_LISTA_ESPERA = 0 where ID = 6"));
        Entrar(kAna, 101, 3);
    }
    // A survey started by a finishing ends before its database goes.
    void TearDown() override
    {
        FecharJanelas();
        QThreadPool::globalInstance()->waitForDone();
        TNovoSuporteTeste::TearDown();
    }

    // Logs pUsuario in with the profile of technician pTecnico of department 10.
    void Entrar(int pUsuario, int pTecnico, int pGrau)
    {
        Logar(pUsuario);
        TSysCfgNorviaUsuario &perfil = GSysCfgNorvia().Usuario();
        perfil.UsuarioID = pUsuario;
        perfil.FuncionarioID = pTecnico;
        perfil.DepartamentoID = 10;
        perfil.DepartamentoNome = QStringLiteral("SUPORTE");
        perfil.Grau = static_cast<TSuporteDeptoGrau>(pGrau);
    }

    // A ticket waiting in department 10 at grade 3 since pMinutos ago.
    int Esperando(int pMinutos = 30, int pCliente = kClienteLivre)
    {
        const int id = Gravado(1, kAna, 0, pCliente);
        Executar(QStringLiteral("update NEW_SUPORTE set FK_CADASTRO_DEPARTAMENTO = 10, "
                                "DATA_INICIAL = dateadd(-%1 minute to current_timestamp) where ID = %2")
                     .arg(pMinutos)
                     .arg(id));
        return id;
    }

    static QString Protocolo(int pID) { return QStringLiteral("%1").arg(pID, 10, 10, QLatin1Char('0')); }

    static QList<TfCad_NovoSuporteMultiplo *> Janelas()
    {
        QList<TfCad_NovoSuporteMultiplo *> janelas;
        for (TPNForm *tela : TPNForm::Forms())
            if (auto *janela = qobject_cast<TfCad_NovoSuporteMultiplo *>(tela))
                janelas << janela;
        return janelas;
    }
    static TfCad_NovoSuporteMultiplo *Janela(const QString &pCaption)
    {
        for (TfCad_NovoSuporteMultiplo *janela : Janelas())
            if (janela->Caption() == pCaption)
                return janela;
        return nullptr;
    }
    static void FecharJanelas()
    {
        for (TfCad_NovoSuporteMultiplo *janela : Janelas())
            delete janela;
    }

    // Answers the next list choice as a person: the arrow key down pPosicao times and Enter,
    // or Escape when pPosicao is negative; the offered texts are kept in Oferecidos.
    void EscolherNaLista(int pPosicao)
    {
        FModais.Adicionar([this, pPosicao](QWidget &pJanela) {
            auto *lista = pJanela.findChild<QListWidget *>();
            ASSERT_TRUE(lista);
            Oferecidos.clear();
            for (int i = 0; i < lista->count(); ++i)
                Oferecidos << lista->item(i)->text();
            if (pPosicao < 0) {
                QTest::keyClick(lista, Qt::Key_Escape);
                return;
            }
            for (int i = 0; i < pPosicao; ++i)
                QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Return);
        });
    }

    static void DigitarMemo(TPNMemo *pMemo, const QString &pTexto)
    {
        pMemo->setFocus();
        QTest::keyClicks(pMemo, pTexto);
    }

    // What a technician types before finishing, step by step in the order of the checks; the
    // tag typed is 3, which the case registers.
    static void Preencher(TfCad_NovoSuporteMultiplo &pJanela, int pAte = 99)
    {
        using namespace TelaTeste;
        const std::function<void()> passos[] = {
            [&] { Digitar(pJanela.DBED_Assunto, QStringLiteral("nota rejeitada")); },
            [&] { DigitarMemo(pJanela.DBMmo_Problema, QStringLiteral("A nota volta rejeitada.")); },
            [&] { Digitar(pJanela.DBEd_Contato, QStringLiteral("roberto")); },
            [&] {
                Digitar(pJanela.Mult_Tags->EdPesquisa(), QStringLiteral("3"));
                QTest::keyClick(pJanela.Mult_Tags->EdPesquisa(), Qt::Key_Return);
            },
            [&] { DigitarMemo(pJanela.DBMm_AnaliseAtndmnt, QStringLiteral("Certificado renovado.")); },
            [&] { Digitar(pJanela.DBEd_AcessoRemoto, QStringLiteral("anydesk 123")); },
            [&] { Digitar(pJanela.DBEd_Email, QStringLiteral("roberto@cliente.com.br")); },
            [&] { Escolher(pJanela.DBCmbBox_Contatado, QStringLiteral("Telefone")); },
        };
        for (int i = 0; i < int(std::size(passos)) && i < pAte; ++i)
            passos[i]();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }

    // "Finalizar [F10]" with the option at position pOpcao of the list it offers.
    void Finalizar(TfCad_NovoSuporteMultiplo &pJanela, int pOpcao)
    {
        EscolherNaLista(pOpcao);
        QTest::keyClick(&pJanela, Qt::Key_F10);
        EXPECT_TRUE(FModais.Esgotadas());
    }

    QStringList Oferecidos;
};
