#include "support/customer/TClienteSuporteFuncionamento.h"

#include "customers/TCad_CadastroFuncionamento.h"
#include "customers/TCad_Cliente.h"
#include "data/TAbsDtSet.h"
#include "support/customer/TClienteSuporteGravacao.h"
#include "ui_vcl/toolkit/TPNDataLink.h"
#include "ui_vcl/toolkit/TPN_Botao.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "ui_vcl/toolkit/TPN_Layout.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

namespace {

const QStringList &NomesDias()
{
    static const QStringList nomes { u"Domingo"_s, u"Segunda"_s, u"Terça"_s, u"Quarta"_s, u"Quinta"_s,
        u"Sexta"_s, u"Sábado"_s };
    return nomes;
}

} // namespace

TClienteSuporteFuncionamento::TClienteSuporteFuncionamento(
    TCad_Cliente &pCadastro, TCad_CadastroFuncionamento &pFuncionamento, QWidget *pParent)
    : TClienteSuporteFuncionamento(&pCadastro, pFuncionamento, pParent)
{
}

TClienteSuporteFuncionamento::TClienteSuporteFuncionamento(
    TCad_CadastroFuncionamento &pFuncionamento, QWidget *pParent)
    : TClienteSuporteFuncionamento(nullptr, pFuncionamento, pParent)
{
}

TClienteSuporteFuncionamento::TClienteSuporteFuncionamento(
    TCad_Cliente *pCadastro, TCad_CadastroFuncionamento &pFuncionamento, QWidget *pParent)
    : TPNFrame(pParent)
    , FCadastro(pCadastro)
    , FCad_Funcionamento(pFuncionamento)
{
    setObjectName(u"TabSht_HorarioFuncionamento"_s);
    std::vector<TItem> dias;
    for (qsizetype i = 0; i < NomesDias().size(); ++i)
        dias.push_back(
            Kit(DBChkBox_Dias[size_t(i)], u"DBChkBox_"_s + NomesDias().at(i)).Texto(NomesDias().at(i)));
    Montar(this,
        Coluna {
            Kit(DBChkBox_UtilizaHoraFunc, u"DBChkBox_UtilizaHoraFunc"_s)
                .Texto(u"Utiliza horário de funcionamento"_s),
            Formulario { { u"Fuso horário"_s,
                Kit(DBCmbBox_FusoHorario, u"DBCmbBox_FusoHorario"_s)
                    .Itens(TCad_CadastroFuncionamento::TextosFusoHorario()) } },
            Kit(DBChkBox_UtilizaHoraVerao, u"DBChkBox_UtilizaHoraVerao"_s)
                .Texto(u"Utiliza horário de verão"_s),
            Kit(GrpBox_PeriodoFuncionamento, u"GrpBox_PeriodoFuncionamento"_s)
                .Titulo(u"Período de funcionamento"_s)
                .Conteudo(Coluna {
                    Linha(std::move(dias)),
                    Linha { u"Horário:"_s, Kit(DBEdt_HoraInicial, u"DBEdt_HoraInicial"_s), u"à"_s,
                        Kit(DBEdt_HoraFinal, u"DBEdt_HoraFinal"_s), Estica() },
                }),
            Linha {
                Kit(Btn_Editar_HorarioFuncionamento, u"Btn_Editar_HorarioFuncionamento"_s).Texto(u"Editar"_s),
                Kit(Btn_Salvar_HorarioFuncionamento, u"Btn_Salvar_HorarioFuncionamento"_s).Texto(u"Salvar"_s),
                Kit(Btn_Cancelar_HorarioFuncionamento, u"Btn_Cancelar_HorarioFuncionamento"_s)
                    .Texto(u"Cancelar"_s),
                Estica(),
            },
            Estica(1),
        });
    Ligar();
    HabilitaEdicao(false);
    if (!FCadastro)
        for (TPNButton *botao : { Btn_Editar_HorarioFuncionamento, Btn_Salvar_HorarioFuncionamento,
                 Btn_Cancelar_HorarioFuncionamento })
            botao->setVisible(false);
}

void TClienteSuporteFuncionamento::Ligar()
{
    TAbsDtSrc *fonte = FCad_Funcionamento.DataSource();
    const std::pair<QString, QObject *> campos[] = {
        { u"UTILIZA_HORA_FUNC"_s, DBChkBox_UtilizaHoraFunc },
        { u"FUSO_HORARIO"_s, DBCmbBox_FusoHorario },
        { u"UTILIZA_HORA_VERAO"_s, DBChkBox_UtilizaHoraVerao },
        { u"HORA_INICIAL"_s, DBEdt_HoraInicial },
        { u"HORA_FINAL"_s, DBEdt_HoraFinal },
    };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(fonte, { campo }, controle);
    for (qsizetype i = 0; i < TCad_CadastroFuncionamento::CamposDias().size(); ++i)
        TPN_Interface::SetField(
            fonte, { TCad_CadastroFuncionamento::CamposDias().at(i) }, DBChkBox_Dias[size_t(i)]);
    TPN_Botao::LigarClique(
        Btn_Editar_HorarioFuncionamento, this, [this] { Btn_Editar_HorarioFuncionamentoClick(); });
    TPN_Botao::LigarClique(
        Btn_Salvar_HorarioFuncionamento, this, [this] { Btn_Salvar_HorarioFuncionamentoClick(); });
    TPN_Botao::LigarClique(
        Btn_Cancelar_HorarioFuncionamento, this, [this] { Btn_Cancelar_HorarioFuncionamentoClick(); });
}

QList<QWidget *> TClienteSuporteFuncionamento::Controles() const
{
    QList<QWidget *> controles { DBChkBox_UtilizaHoraFunc, DBCmbBox_FusoHorario, DBChkBox_UtilizaHoraVerao,
        DBEdt_HoraInicial, DBEdt_HoraFinal };
    for (TPNCheckBox *dia : DBChkBox_Dias)
        controles << dia;
    return controles;
}

void TClienteSuporteFuncionamento::Mostrar()
{
    for (QWidget *controle : Controles())
        if (TPNFieldDataLink *ligacao = TPNFieldDataLink::De(controle))
            ligacao->Refresh();
}

void TClienteSuporteFuncionamento::HabilitaEdicao(bool pEditando)
{
    TPN_Interface::HabilitaCampos(this, pEditando);
    TPN_Interface::HabilitaCampos(GrpBox_PeriodoFuncionamento, pEditando);
    for (QWidget *controle : Controles())
        controle->setEnabled(pEditando);
    Btn_Salvar_HorarioFuncionamento->setEnabled(pEditando);
    Btn_Cancelar_HorarioFuncionamento->setEnabled(pEditando);
    Btn_Editar_HorarioFuncionamento->setEnabled(!pEditando);
}

void TClienteSuporteFuncionamento::Btn_Editar_HorarioFuncionamentoClick()
{
    if (!FCadastro || FCadastro->DtSet()->IsEmpty())
        return;
    FCadastro->Editar();
    // A customer without opening hours gets its row with the defaults, which its first save
    // inserts; a cancel discards it with the customer's edit.
    if (FCad_Funcionamento.DtSet()->IsEmpty())
        FCad_Funcionamento.Incluir();
    HabilitaEdicao(true);
}

void TClienteSuporteFuncionamento::Btn_Salvar_HorarioFuncionamentoClick()
{
    if (!FCadastro || !FCadastro->EmEdicao())
        return;
    TClienteSuporteGravacao::Salvar({ FCadastro });
    HabilitaEdicao(false);
}

void TClienteSuporteFuncionamento::Btn_Cancelar_HorarioFuncionamentoClick()
{
    if (!FCadastro || !FCadastro->EmEdicao())
        return;
    FCadastro->Cancelar();
    HabilitaEdicao(false);
}
