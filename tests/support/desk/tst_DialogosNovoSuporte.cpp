// The dialogs around opening and queueing a ticket, offscreen on an embedded database: the
// customer pick by CNPJ or CPF and its refusals, the desk's "Novo [F2]" through the pick and
// the group's open tickets, the waiting-ticket editor's tags and the right the open-tickets list asks
// before editing.

#include "MesaSuporteTeste.h"

#include "data/dataset/TField.h"
#include "widgets/TPNControles.h"
#include "support/desk/TFCad_NovoSuporteCliente.h"
#include "support/desk/TfCad_NovoSuporte.h"
#include "support/desk/TfOtr_ListaEsperaEditarInfo.h"
#include "support/desk/TfOtr_NovoSuporteAtendimentos.h"
#include "support/tickets/TCad_NovoSuporte.h"
#include "ui_vcl/grids/TMultiSelect.h"

using namespace Qt::StringLiterals;
using namespace TelaTeste;

namespace {

class DialogosNovoSuporte : public TMesaSuporteTeste {
protected:
    void SetUp() override
    {
        TMesaSuporteTeste::SetUp();
        Executar(u"insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_SISTEMAS, STATUS, "
                 u"STATUS_SISTEMAS) "
                 "values (510, 'LOJA ALFA', 'ALFA', 'AB.CDE.FGH/0001-12', 'S', 1, 1)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (3, 'IMPRESSORA', 0)"_s);
        Executar(u"insert into SUPORTE_TAG (ID, DESCRICAO, STATUS) values (12, 'MODEM', 1)"_s);
    }

    static void Mostrar(TPNForm &pDialogo)
    {
        pDialogo.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&pDialogo));
    }
    static void Numero(TFCad_NovoSuporteCliente &pDialogo, const QString &pNumero)
    {
        Digitar(pDialogo.BtnEd_CNPJ, pNumero);
        QTest::keyClick(pDialogo.BtnEd_CNPJ, Qt::Key_Tab);
    }
    void Negativar(int pCliente, const char *pQuando, int pOperacao)
    {
        static int id = 0;
        Executar(
            u"insert into CADASTRO_NEGATIVACAO (ID, FK_CADASTRO, DATA_HORA, OPERACAO) values (%1, %2, '%3', %4)"_s
                .arg(++id)
                .arg(pCliente)
                .arg(QString::fromLatin1(pQuando))
                .arg(pOperacao));
    }
};

TEST_F(DialogosNovoSuporte, TheNumberFindsTheCustomerWithOrWithoutPunctuationOrWithLetters)
{
    const struct {
        const char *Digitado;
        const char *Fantasia;
        const char *Mensagem;
    } casos[] = {
        { "11111111000111", "BOM PRECO", nullptr },
        { "11.111.111/0001-11", "BOM PRECO", nullptr },
        { "abcdefgh000112", "ALFA", nullptr },
        { "ABCDEFGH000112", "ALFA", nullptr },
        { "111111110001", "", "CNPJ/CPF Invalido!" },
        { "99999999000199", "", nullptr },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Digitado);
        TFCad_NovoSuporteCliente dialogo;
        Mostrar(dialogo);
        Dialogos.clear();
        Numero(dialogo, QString::fromLatin1(caso.Digitado));
        EXPECT_EQ(dialogo.Lbl_Fantasia->text(), QString::fromLatin1(caso.Fantasia));
        if (caso.Mensagem)
            EXPECT_TRUE(Mostrou(QString::fromLatin1(caso.Mensagem))) << Dialogos.join(u'\n').toStdString();
        else
            EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    }
}

TEST_F(DialogosNovoSuporte, ConfirmarRefusesNoCustomerAnInactiveOneAndAStandingNegativation)
{
    Negativar(501, "2026-01-10 10:00:00", 1);
    Negativar(501, "2026-02-10 10:00:00", 0);
    Negativar(500, "2026-01-10 10:00:00", 0);
    Negativar(500, "2026-02-10 10:00:00", 1);
    const struct {
        const char *Numero;
        const char *Mensagem;
    } casos[] = {
        { "", "Informe a Empresa para continuar " },
        { "33333333000133", "Cliente Inativo! favor entrar em contato com o Departamento Financeiro." },
        { "22222222000122", "Cliente negativado! favor entrar em contato com o Departamento Financeiro." },
        { "11111111000111", nullptr },
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.Numero);
        TFCad_NovoSuporteCliente dialogo;
        Mostrar(dialogo);
        Numero(dialogo, QString::fromLatin1(caso.Numero));
        Dialogos.clear();
        Clicar(dialogo.Btn_Confirmar);
        if (caso.Mensagem) {
            EXPECT_TRUE(Mostrou(QString::fromUtf8(caso.Mensagem))) << Dialogos.join(u'\n').toStdString();
            EXPECT_NE(dialogo.ModalResult(), mrOk);
        } else {
            EXPECT_EQ(dialogo.ModalResult(), mrOk) << Dialogos.join(u'\n').toStdString();
            EXPECT_EQ(dialogo.EmpresaID(), 500);
        }
    }
}

// Bruno may start tickets; the bakery's group already has a ticket open.
TEST_F(DialogosNovoSuporte, NovoGoesThroughThePickAndTheGroupsOpenTickets)
{
    Entrar(kBruno, 102, 0);
    Gravado(1, kAna, 0, 500);
    TfCad_NovoSuporte mesa;
    Mostrar(mesa);
    const auto escolherPadaria = [this] {
        FModais.Adicionar([](QWidget &pDialogo) {
            auto *numero = pDialogo.findChild<TPNButtonEdit *>(u"BtnEd_CNPJ"_s);
            // Return looks the number up only from the focused field, and the field takes the focus
            // once the dialog is active, which on a loaded machine comes after the dialog shows.
            if (!numero || !QTest::qWaitFor([numero] { return numero->hasFocus(); })) {
                ADD_FAILURE() << "the number field never took the focus";
                pDialogo.close();
                return;
            }
            QTest::keyClicks(numero, u"22222222000122"_s);
            QTest::keyClick(numero, Qt::Key_Return);
        });
    };
    escolherPadaria();
    QStringList listados;
    FModais.Adicionar([&listados](QWidget &pDialogo) {
        auto *grade = pDialogo.findChild<QAbstractItemView *>(u"DBGrd_Atendimentos"_s);
        listados << QString::number(Linhas(grade));
        QTest::keyClick(&pDialogo, Qt::Key_Escape);
    });
    QTest::keyClick(&mesa, Qt::Key_F2);
    EXPECT_EQ(listados, QStringList { u"1"_s });
    EXPECT_TRUE(Mostrou(u"Cadastro de novo suporte cancelado pelo usuário!"_s))
        << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Janelas().isEmpty());

    escolherPadaria();
    FModais.Adicionar([](QWidget &pDialogo) {
        QTest::mouseClick(pDialogo.findChild<QAbstractButton *>(u"Btn_Continuar"_s), Qt::LeftButton);
    });
    QTest::keyClick(&mesa, Qt::Key_F2);
    ASSERT_EQ(Janelas().size(), 1) << Dialogos.join(u'\n').toStdString();
    EXPECT_TRUE(Janelas().first()->EmAtendimento());
    EXPECT_EQ(Janelas().first()->Cadastro()->Campo(u"FK_EMPRESA"_s)->AsInteger(), 501);
    EXPECT_EQ(FModais.Inesperados, 0);
}

TEST_F(DialogosNovoSuporte, TheEditorShowsOnlyActiveTagsAndKeepsTagWhenEveryChipIsRemoved)
{
    const int id = Esperando();
    Executar(u"update NEW_SUPORTE set TAG = '3|12|' where ID = %1"_s.arg(id));
    {
        TfOtr_ListaEsperaEditarInfo editor;
        editor.CarregarInformacao(id);
        Mostrar(editor);
        EXPECT_EQ(editor.Mult_Tags->RetornarListaLookup(), QStringList { u"IMPRESSORA"_s });
        Clicar(editor.Btn_Confirmar);
        EXPECT_TRUE(Dialogos.isEmpty()) << Dialogos.join(u'\n').toStdString();
    }
    EXPECT_EQ(Valor(u"select TAG from NEW_SUPORTE where ID = %1"_s.arg(id)).AsString(), u"3|"_s);
    Executar(u"update NEW_SUPORTE set TAG = '12|' where ID = %1"_s.arg(id));
    {
        TfOtr_ListaEsperaEditarInfo editor;
        editor.CarregarInformacao(id);
        Mostrar(editor);
        EXPECT_EQ(editor.Mult_Tags->Count(), 0) << "the only tag is inactive";
        Digitar(editor.DBEd_Assunto, u"impressora parada"_s);
        Clicar(editor.Btn_Confirmar);
    }
    EXPECT_EQ(Valor(u"select TAG || '/' || ASSUNTO from NEW_SUPORTE where ID = %1"_s.arg(id)).AsString(),
        u"12|/IMPRESSORA PARADA"_s);
}

TEST_F(DialogosNovoSuporte, EditingFromTheOpenTicketsNeedsTheRight)
{
    Gravado(0, kAna, 0, 500);
    Logar(kAna, TUsuarioTipo::UsTp_Usuario);
    Permitir(kAna, "FuncPermiteEditarSuporte", false);
    int listados = 0;
    const auto editarPrimeiro = [&listados](QWidget &pLista) {
        auto *grade = pLista.findChild<QAbstractItemView *>(u"DBGrd_Atendimentos"_s);
        listados = Linhas(grade);
        if (listados > 0)
            DuploCliqueVisivel(grade, 0);
        QTest::keyClick(&pLista, Qt::Key_Escape);
    };
    FModais.Adicionar(editarPrimeiro);
    EXPECT_NE(TfOtr_NovoSuporteAtendimentos::Mostrar(nullptr, 0, 60, TSuporteTipo::SupTp_Suporte), mrOk);
    EXPECT_EQ(listados, 1);
    EXPECT_TRUE(Mostrou(u"Usuário sem permissão de editar informações!"_s))
        << Dialogos.join(u'\n').toStdString();
}

} // namespace
