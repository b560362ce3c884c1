// Record screens as a person meets them on the demonstration database, through the program's
// login and its classic main window: a new record's code box starts empty, so that the code
// typed there is the code saved; "Consulta Requisição" has its record links beside the fields
// they open; "Análise de Testes" names its columns before the first search.

#include "../support/TRespostasModais.h"
#include "DemonstracaoTeste.h"

#include "data/TAbsDtSet.h"
#include "data/dataset/TField.h"
#include "development/requests/TfCad_RequisicaoTesteAnalise.h"
#include "development/requests/TfCns_Requisicao.h"
#include "development/versions/TfCad_Sistema.h"
#include "shell/TRegistroTelas.h"
#include "access/TCad_Usuario.h"
#include "shell/TfCad_Usuario.h"
#include "ui_vcl/links/T_LinkDynamicLabel.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "widgets/TPNControles.h"

#include <QHeaderView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// How far right of its field's description a record link may stand: it belongs to that field.
constexpr int kDistanciaDoLink = 360;

class TelasRegistroDemonstracao : public TDemonstracaoTeste {
protected:
    void TearDown() override
    {
        FecharTela(fCad_Sistema);
        FecharTela(fCns_Requisicao);
        FecharTela(fCad_RequisicaoTesteAnalise);
        FecharTela(fCad_Usuario);
        FModais.Descartar();
        TDemonstracaoTeste::TearDown();
    }

    static QAbstractButton *Botao(const QWidget &pTela, const QString &pNome)
    {
        for (QAbstractButton *botao : pTela.findChildren<QAbstractButton *>(pNome))
            if (botao->isVisible() && botao->isEnabled())
                return botao;
        return nullptr;
    }

    // The boxes of pTela bound to the key of a row being inserted that show "0".
    static QStringList ChavesComZero(const QWidget &pTela)
    {
        QStringList zeros;
        for (QWidget *caixa : pTela.findChildren<QWidget *>()) {
            const TPNFieldDataLink *link = TPNFieldDataLink::De(caixa);
            const TField *campo = link ? link->Field() : nullptr;
            const auto *dados = campo ? dynamic_cast<const TAbsDtSet *>(campo->DataSet()) : nullptr;
            if (!dados || dados->State() != dsInsert || !caixa->isVisible())
                continue;
            const TAbsDefTabela &definicao = dados->DefTabela();
            const bool chave = campo->FieldName().compare(definicao.GeneratorField, Qt::CaseInsensitive) == 0
                || (definicao.PrimaryKeys.size() == 1
                    && campo->FieldName().compare(definicao.PrimaryKeys.first(), Qt::CaseInsensitive) == 0);
            const auto *edit = qobject_cast<const QLineEdit *>(caixa);
            const auto *rotulo = qobject_cast<const QLabel *>(caixa);
            const QString texto = edit ? edit->text() : rotulo ? rotulo->text() : QString();
            if (chave && texto.trimmed() == u"0"_s)
                zeros << caixa->objectName() + u" ("_s + campo->FieldName() + u')';
        }
        return zeros;
    }

    // The record link of the lookup box pCaixa; nullptr when it has none.
    static T_DynamicLabel *LinkDe(const QWidget &pTela, const TPNButtonEdit *pCaixa)
    {
        for (T_DynamicLabel *link : pTela.findChildren<T_DynamicLabel *>())
            if (link->BtnEdit == pCaixa)
                return link;
        return nullptr;
    }

    TestSupport::TRespostasModais FModais;
};

TEST_F(TelasRegistroDemonstracao, ANewSystemsCodeBoxStartsEmptyAndSavesTheCodeAsTyped)
{
    ASSERT_NE(Entrar(u"PROGRAMADOR"_s), 0);
    TfCad_Sistema *tela = Abrir({ u"Cadastro"_s, u"Atualização"_s, u"Sistema"_s }, fCad_Sistema);
    ASSERT_TRUE(tela);
    QTest::mouseClick(Botao(*tela, u"Btn_Novo"_s), Qt::LeftButton);
    ASSERT_TRUE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(tela->DBEd_Codigo->text(), QString());
    QTest::mouseClick(tela->DBEd_Codigo, Qt::LeftButton);
    QTest::keyClicks(tela->DBEd_Codigo, u"77"_s);
    EXPECT_EQ(tela->DBEd_Codigo->text(), u"77"_s);
    QTest::mouseClick(tela->DBEd_Descricao, Qt::LeftButton);
    EXPECT_EQ(tela->DBEd_Codigo->text(), u"77"_s);
    QTest::keyClicks(tela->DBEd_Descricao, u"balanca"_s);
    QTest::mouseClick(Botao(*tela, u"Btn_Gravar"_s), Qt::LeftButton);
    ASSERT_FALSE(tela->EmEdicao()) << Mensagens.join(u'|').toStdString();
    EXPECT_EQ(Valor(u"select DESCRICAO from SISTEMA where ID = 77"_s).AsString(), u"BALANCA"_s);
}

// Every record screen of the program, "Novo" clicked: no box bound to the new row's key reads 0.
TEST_F(TelasRegistroDemonstracao, NoNewRecordShowsZeroInItsKeyBox)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    QStringList defeitos;
    int novos = 0;
    for (const QString &classe : TRegistroTelas::Telas()) {
        if (!classe.startsWith(u"TfCad_"_s, Qt::CaseInsensitive))
            continue;
        SCOPED_TRACE(classe.toStdString());
        for (int i = 0; i < 6; ++i)
            FModais.Adicionar([](QWidget &pDialogo) { QTest::keyClick(&pDialogo, Qt::Key_Escape); });
        QPointer<TPNForm> tela;
        try {
            tela = TRegistroTelas::Abrir(classe);
        } catch (const std::exception &) {
        }
        QCoreApplication::processEvents();
        if (QAbstractButton *novo = tela ? Botao(*tela, u"Btn_Novo"_s) : nullptr) {
            QTest::mouseClick(novo, Qt::LeftButton);
            QCoreApplication::processEvents();
            ++novos;
            if (tela)
                for (const QString &caixa : ChavesComZero(*tela))
                    defeitos << classe + u": "_s + caixa;
            if (QAbstractButton *cancelar = tela ? Botao(*tela, u"Btn_Cancelar"_s) : nullptr)
                QTest::mouseClick(cancelar, Qt::LeftButton);
        }
        delete tela.data();
        FModais.Descartar();
    }
    EXPECT_GT(novos, 10) << "record screens with \"Novo\"";
    EXPECT_TRUE(defeitos.isEmpty()) << defeitos.join(u'\n').toStdString();
}

// The record links of "Consulta Requisição" stand at the end of their field's description, and
// the programmer's box has one as the company's, version's and system's have.
TEST_F(TelasRegistroDemonstracao, TheRequestQueryHasARecordLinkBesideEachLookupBox)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    FMain->resize(1600, 1000);
    TfCns_Requisicao *tela
        = Abrir({ u"Desenvolvimento"_s, u"Requisição"_s, u"Consulta Requisição"_s }, fCns_Requisicao);
    ASSERT_TRUE(tela);
    QCoreApplication::processEvents();
    for (TPNButtonEdit *caixa :
        { tela->BtnEd_Programador, tela->BtnEd_Empresa, tela->BtnEd_Versao, tela->BtnEd_Sistema }) {
        SCOPED_TRACE(caixa->objectName().toStdString());
        T_DynamicLabel *link = LinkDe(*tela, caixa);
        if (!link) {
            ADD_FAILURE() << "no record link";
            continue;
        }
        EXPECT_TRUE(link->isVisible());
        const int fimDaCaixa = caixa->mapTo(tela, QPoint(caixa->width(), 0)).x();
        const int inicioDoLink = link->mapTo(tela, QPoint(0, 0)).x();
        EXPECT_GT(inicioDoLink, fimDaCaixa);
        EXPECT_LE(inicioDoLink - fimDaCaixa, kDistanciaDoLink)
            << "link at " << inicioDoLink << ", box ends at " << fimDaCaixa;
    }

    // The programmer's link opens the user's record, as the others open theirs.
    const int programador = Valor(u"select ID from SYS_USUARIO where NOME = 'PROGRAMADOR'"_s).AsInteger();
    QTest::mouseClick(tela->BtnEd_Programador, Qt::LeftButton);
    QTest::keyClicks(tela->BtnEd_Programador, QString::number(programador));
    QTest::keyClick(tela->BtnEd_Programador, Qt::Key_Tab);
    T_DynamicLabel *link = LinkDe(*tela, tela->BtnEd_Programador);
    ASSERT_TRUE(link);
    QTest::mouseClick(link, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor(
        [programador] {
            return fCad_Usuario && fCad_Usuario->isVisible() && !fCad_Usuario->Cad_Usuario()->DtSet()->IsEmpty()
                && fCad_Usuario->Cad_Usuario()->Campo(u"ID"_s)->AsInteger() == programador;
        },
        5000))
        << Mensagens.join(u'|').toStdString();
}

// Before the first search the list names its columns as after it: no column shows a field name.
TEST_F(TelasRegistroDemonstracao, TheTestAnalysisListShowsOnlyItsTitlesBeforeAndAfterASearch)
{
    ASSERT_NE(Entrar(u"ADMIN"_s), 0);
    TfCad_RequisicaoTesteAnalise *tela
        = Abrir({ u"Teste"_s, u"Análise de Testes"_s }, fCad_RequisicaoTesteAnalise);
    ASSERT_TRUE(tela);
    const auto titulosVisiveis = [tela] {
        QStringList titulos;
        const QHeaderView *cabecalho = tela->Grd_Consulta->horizontalHeader();
        for (int visual = 0; visual < cabecalho->count(); ++visual)
            if (const int coluna = cabecalho->logicalIndex(visual); !cabecalho->isSectionHidden(coluna))
                titulos << tela->Grd_Consulta->model()->headerData(coluna, Qt::Horizontal).toString();
        return titulos;
    };
    const QStringList antes = titulosVisiveis();
    EXPECT_FALSE(antes.contains(u"STATUS_ANALISE"_s)) << antes.join(u'|').toStdString();
    EXPECT_EQ(antes.size(), 14) << antes.join(u'|').toStdString();
    QTest::mouseClick(tela->Btn_Pesquisar, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([tela] { return tela->Grd_Consulta->model()->rowCount() > 0; }, 5000));
    EXPECT_EQ(titulosVisiveis(), antes);
}

} // namespace
