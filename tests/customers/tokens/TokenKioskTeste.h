#pragma once
// The ground of the token tests: the customer ground with customers of a company group, a
// central base, codes drawn from a queue the test fills (a fixed code once it is used up),
// and the screen's dialogs recorded.
//
// Group 10 "GRUPO NORTE": customer 50 "NORTE" (11.111.111/0001-11), its active member 51
// (22.222.222/0001-22) and inactive member 52 (33.333.333/0001-33); customer 60 "AVULSO"
// (44.444.444/0001-44) of no group. Central base 5 "CENTRAL NORTE" serves 50 and 51, central
// base 6 "CENTRAL AVULSO" serves 60.

#include "../ClienteTeste.h"

#include "access/TPermissaoPadrao.h"
#include "access/T_ModulosSistema.h"
#include "customers/tokens/TFonteToken.h"
#include "widgets/TPNControles.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QQueue>
#include <QTest>

namespace TestCadastro {

class TBaseToken : public TBaseCliente {
protected:
    void SetUp() override
    {
        TBaseCliente::SetUp();
        Executar({ "insert into CADASTRO_GRUPO (ID, DESCRICAO, STATUS) values (10, 'GRUPO NORTE', 1)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS, FK_CADASTRO_GRUPO) values (50, 'MERCADO NORTE', 'NORTE', '11.111.111/0001-11', "
            "'S', 'S', 1, 1, 10)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS, FK_CADASTRO_GRUPO) values (51, 'NORTE FILIAL', 'FILIAL', '22.222.222/0001-22', "
            "'S', 'S', 1, 1, 10)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS, FK_CADASTRO_GRUPO) values (52, 'NORTE FECHADA', 'FECHADA', "
            "'33.333.333/0001-33', "
            "'S', 'S', 2, 1, 10)",
            "insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, CHK_CLIENTE, CHK_SISTEMAS, STATUS, "
            "STATUS_SISTEMAS) values (60, 'AVULSO LTDA', 'AVULSO', '44.444.444/0001-44', 'S', 'S', 1, 1)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS, FK_GRUPO) values (5, 'CENTRAL NORTE', "
            "'10.0.0.5', 'norte', 10)",
            "insert into REPLICADOR_CENTRAL (ID, DESCRICAO, IP, ALIAS) values (6, 'CENTRAL AVULSO', "
            "'10.0.0.6', 'avulso')",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, IP, ALIAS) values (1, "
            "50, "
            "5, '10.0.5.50', 'norte')",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, IP, ALIAS) values (2, "
            "51, "
            "5, '10.0.5.51', 'filial')",
            "insert into REPLICADOR_SATELITE (ID, FK_CADASTRO, FK_REPLICADOR_CENTRAL, IP, ALIAS) values (3, "
            "60, "
            "6, '10.0.6.60', 'avulso')" });
        // The screens are guarded by the program's modules, as after a login.
        TPermissaoPadrao::CopiarModulos(&T_ModulosSistema::Modulos(), &T_ModulosSistema::ModulosExcecoes());
    }

    void TearDown() override
    {
        TPermissaoPadrao::INICIALIZAR();
        TBaseCliente::TearDown();
    }

    // The screen's class name as the permission list keys it; pNovo etc. each allowed or not.
    static void Direitos(const char *pTela, bool pNovo, bool pEditar, bool pExcluir)
    {
        const auto valor
            = [](bool pSim) { return pSim ? TSysPermicao::SysPerc_Sim : TSysPermicao::SysPerc_Nao; };
        GSysCfg().Usuario(8).PermissaoLista.insert(QString::fromLatin1(pTela).toUpper(),
            { TSysPermicao::SysPerc_Sim, valor(pNovo), valor(pEditar), valor(pExcluir) });
    }

    QQueue<QString> Codigos;
    TFonteToken::TSubstituto FFonte { [this] {
        return Codigos.isEmpty() ? QStringLiteral("zz999") : Codigos.dequeue();
    } };
};

// A person at a screen: clicking, typing, choosing with the arrow keys.
namespace Pessoa {

inline void Clicar(QAbstractButton *pBotao)
{
    ASSERT_TRUE(pBotao && pBotao->isEnabled()) << (pBotao ? pBotao->objectName().toStdString() : "");
    QTest::mouseClick(pBotao, Qt::LeftButton);
    QCoreApplication::processEvents();
}

inline void Digitar(QLineEdit *pEdit, const QString &pTexto)
{
    ASSERT_TRUE(pEdit->isEnabled()) << pEdit->objectName().toStdString();
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Backspace);
    QTest::keyClicks(pEdit, pTexto);
}

// Types pTexto and leaves the edit with Tab.
inline void DigitarESair(QLineEdit *pEdit, const QString &pTexto)
{
    Digitar(pEdit, pTexto);
    QTest::keyClick(pEdit, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

inline void Escolher(QComboBox *pCombo, const QString &pTexto)
{
    ASSERT_TRUE(pCombo->isEnabled()) << pCombo->objectName().toStdString();
    pCombo->setFocus();
    const int alvo = pCombo->findText(pTexto);
    ASSERT_GE(alvo, 0) << pTexto.toStdString();
    while (pCombo->currentIndex() != alvo)
        QTest::keyClick(pCombo, pCombo->currentIndex() < alvo ? Qt::Key_Down : Qt::Key_Up);
}

inline int Linhas(const QAbstractItemView *pGrade)
{
    return pGrade->model() ? pGrade->model()->rowCount() : 0;
}

inline void ClicarLinha(QAbstractItemView *pGrade, int pLinha)
{
    int coluna = 0;
    auto *tabela = qobject_cast<const QTableView *>(pGrade);
    while (tabela && coluna < pGrade->model()->columnCount() && tabela->isColumnHidden(coluna))
        ++coluna;
    QTest::mouseClick(pGrade->viewport(), Qt::LeftButton, {},
        pGrade->visualRect(pGrade->model()->index(pLinha, coluna)).center());
}

} // namespace Pessoa

} // namespace TestCadastro
