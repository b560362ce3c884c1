#include "customers/TfCad_Cliente.h"

#include "core/TExceptions.h"
#include "core/TPN_String.h"
#include "core/TPN_Validacao.h"
#include "customers/TCad_CadastroEndereco.h"
#include "customers/TCad_Cliente.h"
#include "customers/TMensalidadesCliente.h"
#include "customers/TPesquisaCliente.h"
#include "data/TAbsDtSet.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TPN_DataBase.h"
#include "ui_vcl/toolkit/TPN_Interface.h"
#include "widgets/TPNControles.h"

using namespace Qt::StringLiterals;
using namespace TPN_Layout;

QPointer<TfCad_Cliente> fCad_Cliente;

namespace {

// The search's status combo: "Todos", then the customer's status codes in their order.
constexpr int kStatusAtivo = 1;
const QString kParametroNome = u"NOME"_s;
const QString kParametroNumero = u"CNPJ_CPF"_s;

} // namespace

// ---- TCns_ClienteDadosCadastrais ----------------------------------------------------------------

QString TCns_ClienteDadosCadastrais::RetornaSQL()
{
    return u"select ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS_SISTEMAS from CADASTRO where "_s
        + RetornaFiltro() + u" order by RAZAO_SOCIAL, ID"_s;
}

QString TCns_ClienteDadosCadastrais::RetornaFiltro()
{
    QString filtro = u"CHK_CLIENTE = 'S'"_s;
    if (ID != 0)
        TPN_DataBase::FiltraNro(filtro, u"ID"_s, ID, TNumericoFiltro::Igual, true);
    if (!Nome.isEmpty())
        TPN_DataBase::Filtro(
            filtro, u"(RAZAO_SOCIAL like :%1 or upper(FANTASIA) like :%1)"_s.arg(kParametroNome), true);
    if (!CNPJ_CPF.isEmpty())
        TPN_DataBase::Filtro(filtro,
            u"replace(replace(replace(upper(CNPJ_CPF), '.', ''), '/', ''), '-', '') like :"_s
                + kParametroNumero,
            true);
    if (Status == 1 || Status == 2)
        TPN_DataBase::FiltraNro(filtro, u"STATUS_SISTEMAS"_s, Status, TNumericoFiltro::Igual, true);
    return filtro;
}

void TCns_ClienteDadosCadastrais::LimpaFiltro()
{
    ID = 0;
    Nome.clear();
    CNPJ_CPF.clear();
    Status = kSemStatus;
}

void TCns_ClienteDadosCadastrais::AtribuirParametros(TAbsQuery &pQuery)
{
    const QStringList parametros = pQuery.ParamNames();
    if (parametros.contains(kParametroNome))
        pQuery.ParamByName(kParametroNome).SetAsString(u'%' + Nome.toUpper() + u'%');
    if (parametros.contains(kParametroNumero))
        pQuery.ParamByName(kParametroNumero).SetAsString(u'%' + CNPJ_CPF.toUpper() + u'%');
}

// ---- TfCad_Cliente ------------------------------------------------------------------------------

TfCad_Cliente::TfCad_Cliente(QWidget *pParent)
    : TfCadastroPadrao(pParent)
{
    setObjectName(u"fCad_Cliente"_s);
    SetCaption(u"Cadastro de Clientes - Dados Cadastrais"_s);
    FCns = TBasePesquisa::Create<TCns_ClienteDadosCadastrais>(this);
    FCad = TBaseSistema::Create<TCad_Cliente>(this);
    FEndFaturamento = TBaseSistema::Create<TCad_CadastroEnderecoFaturamento>(FCad);
    FMensalidades = TMensalidadesClienteSink::CriarIndeterminado(*FCad);
    CriarCadastro({
        .Registro = FCad,
        .Consulta = TConsultaCadastro::De(FCns),
        .Colunas = { { u"ID"_s, u"Código"_s }, { u"RAZAO_SOCIAL"_s, u"Razão Social"_s },
            { u"FANTASIA"_s, u"Nome"_s }, { u"CNPJ_CPF"_s, u"CNPJ / CPF"_s } },
        .Filtros = Filtros(),
        .Principal = Principal(),
        .FocoConsulta = Ed_Codigo,
        .FocoEdicao = DBEd_Razao,
        .NomeExcluir = u"o Cliente"_s,
        .NomeCancelar = u"do Cliente"_s,
    });
    const std::pair<const char *, QWidget *> campos[] = { { "ID", DBLbl_Codigo },
        { "STATUS_SISTEMAS", DBCmbBox_Status }, { "FISICA_JURIDICA", DBCmbBox_Pessoa },
        { "CNPJ_CPF", DBEd_CnpjCpf }, { "INSCRICAO_RG", DBEd_InscricaoRG },
        { "INSCRICAO_MUNICIPAL", DBEd_InscricaoMunicipal }, { "RAZAO_SOCIAL", DBEd_Razao },
        { "FANTASIA", DBEd_Fantasia }, { "E_MAIL", DBEd_Email },
        { "E_MAIL_ALTERNATIVO", DBEd_EmailAlternativo }, { "CONTRIBUINTE_ICMS", DBCmbBox_ContribuinteICMS },
        { "REGIME_APURACAO_ICMS", DBCmbBox_RegimeApuracaoICMS }, { "OBSERVACAO", DBMemo_Observacao } };
    for (const auto &[campo, controle] : campos)
        TPN_Interface::SetField(FCad->DataSource(), { QString::fromLatin1(campo) }, controle);
    const std::pair<const char *, QWidget *> endereco[] = { { "CEP", DBEd_Cep },
        { "LOGRADOURO", DBEd_Logradouro }, { "NUMERO", DBEd_Numero }, { "COMPLEMENTO", DBEd_Complemento },
        { "BAIRRO", DBEd_Bairro }, { "UF", DBCmbBox_UF }, { "CIDADE", DBEd_Cidade }, { "PAIS", DBEd_Pais } };
    for (const auto &[campo, controle] : endereco)
        TPN_Interface::SetField(FEndFaturamento->DataSource(), { QString::fromLatin1(campo) }, controle);
    fCad_Cliente = this;
}

TfCad_Cliente::~TfCad_Cliente() = default;

TItem TfCad_Cliente::Filtros()
{
    return Grade {
        { u"Código"_s, u"Nome / Fantasia"_s, u"CNPJ / CPF"_s, u"Status"_s, Vazio().Ocupar(1, 2) },
        {
            Kit(Ed_Codigo, u"Ed_Codigo"_s).Com(SoDigitos),
            Kit(Ed_Nome, u"Ed_Nome"_s).Com(MaiusculasAoDigitar),
            Kit(Ed_CnpjCpf, u"Ed_CnpjCpf"_s).Com(TPesquisaCliente::CaracteresCnpjCpf),
            Kit(CmbBox_Status, u"CmbBox_Status"_s)
                .Itens({ u"Todos"_s, u"Ativo"_s, u"Inativo"_s })
                .Com([](TPNComboBox &pCombo) { pCombo.setCurrentIndex(kStatusAtivo); }),
            BotaoPesquisar(),
            BotaoLimparPesquisa(),
        },
    };
}

TItem TfCad_Cliente::Principal()
{
    return Coluna {
        Formulario {
            { u"Código"_s, Kit(DBLbl_Codigo, u"DBLbl_Codigo"_s) },
            { u"Razão Social"_s, Kit(DBEd_Razao, u"DBEd_Razao"_s).Com(MaiusculasAoDigitar) },
            { u"Nome"_s, Kit(DBEd_Fantasia, u"DBEd_Fantasia"_s).Com(MaiusculasAoDigitar) },
        },
        Linha {
            Formulario {
                { u"Status"_s,
                    Kit(DBCmbBox_Status, u"DBCmbBox_Status"_s).Itens(TCad_Cadastro::TextosStatus()) },
                { u"Pessoa"_s,
                    Kit(DBCmbBox_Pessoa, u"DBCmbBox_Pessoa"_s).Itens({ u"Jurídico"_s, u"Físico"_s }) },
                { u"CNPJ / CPF"_s, Kit(DBEd_CnpjCpf, u"DBEd_CnpjCpf"_s).Com([](TPNEdit &pEdit) {
                     // A CNPJ with its punctuation shows whole.
                     pEdit.setMinimumWidth(
                         pEdit.fontMetrics().horizontalAdvance(u"00.000.000/0000-00"_s) + 24);
                 }) },
                { u"IE / RG"_s, Kit(DBEd_InscricaoRG, u"DBEd_InscricaoRG"_s).Com(MaiusculasAoDigitar) },
                { u"Ins. Municipal"_s,
                    Kit(DBEd_InscricaoMunicipal, u"DBEd_InscricaoMunicipal"_s).Com(MaiusculasAoDigitar) },
            }
                .Fator(1),
            Formulario {
                { u"Contribuinte ICMS:"_s,
                    Kit(DBCmbBox_ContribuinteICMS, u"DBCmbBox_ContribuinteICMS"_s)
                        .Itens(TCad_Cadastro::TextosContribuinteICMS()) },
                { u"Regime Apuração ICMS:"_s,
                    Kit(DBCmbBox_RegimeApuracaoICMS, u"DBCmbBox_RegimeApuracaoICMS"_s)
                        .Itens(TCad_Cadastro::TextosRegimeApuracaoICMS()) },
                { u"E-mail"_s, Kit(DBEd_Email, u"DBEd_Email"_s).Com(MinusculasAoDigitar) },
                { u"E-mail Alt."_s,
                    Kit(DBEd_EmailAlternativo, u"DBEd_EmailAlternativo"_s).Com(MinusculasAoDigitar) },
            }
                .Fator(1),
        },
        Formulario {
            { u"Observações"_s, Kit(DBMemo_Observacao, u"DBMemo_Observacao"_s).Com([](TPNMemo &pMemo) {
                 pMemo.setMaximumHeight(70);
             }) },
        },
        u"Endereço de Faturamento"_s,
        EnderecoFaturamento(),
        Estica(),
    };
}

TItem TfCad_Cliente::EnderecoFaturamento()
{
    return Grade {
        { u"CEP"_s, u"Endereço"_s, u"Número"_s, u"Complemento"_s },
        { Kit(DBEd_Cep, u"DBEd_Cep"_s),
            Kit(DBEd_Logradouro, u"DBEd_Logradouro"_s).Com(MaiusculasAoDigitar).Fator(1),
            Kit(DBEd_Numero, u"DBEd_Numero"_s).Com(MaiusculasAoDigitar),
            Kit(DBEd_Complemento, u"DBEd_Complemento"_s).Com(MaiusculasAoDigitar) },
        // The state before the city: the record finds the city's municipality in its state.
        { u"Bairro"_s, u"UF"_s, u"Cidade"_s, u"País"_s },
        { Kit(DBEd_Bairro, u"DBEd_Bairro"_s).Com(MaiusculasAoDigitar),
            Kit(DBCmbBox_UF, u"DBCmbBox_UF"_s).Itens(TPesquisaCliente::UFs()),
            Kit(DBEd_Cidade, u"DBEd_Cidade"_s).Com(MaiusculasAoDigitar),
            Kit(DBEd_Pais, u"DBEd_Pais"_s).Com(MaiusculasAoDigitar) },
    };
}

void TfCad_Cliente::CopiarFiltros()
{
    FCns->ID = Ed_Codigo->text().trimmed().toInt();
    FCns->Nome = Ed_Nome->text().trimmed();
    FCns->CNPJ_CPF = TPN_String::GetNumbersAndLetters(Ed_CnpjCpf->text());
    FCns->Status = CmbBox_Status->currentIndex() == 0 ? TCns_ClienteDadosCadastrais::kSemStatus
                                                      : CmbBox_Status->currentIndex();
}

void TfCad_Cliente::FiltrarPorId(const Variant &pId)
{
    FCns->ID = pId.AsInteger();
}

void TfCad_Cliente::LimparFiltros()
{
    TfCadastroPadrao::LimparFiltros();
    CmbBox_Status->setCurrentIndex(kStatusAtivo);
}

void TfCad_Cliente::Carregar(const Variant &pId)
{
    FCad->LoadFromDB({ pId });
    FEndFaturamento->LoadFromDB({ pId });
    if (FMensalidades)
        FMensalidades->LoadFromDB({ pId });
}

// A party starts without a status; the customers' searches and the support desk's customer
// lookup list the active parties alone, so a customer registered here starts active.
void TfCad_Cliente::AposIncluir()
{
    FCad->Campo(u"STATUS"_s)->SetAsInteger(kStatusAtivo);
    FEndFaturamento->Incluir();
}

// A customer registered without a billing address gets one now.
void TfCad_Cliente::AposEditar()
{
    if (FEndFaturamento->DtSet()->IsEmpty())
        FEndFaturamento->Incluir();
    else
        FEndFaturamento->Editar();
}

// The edit takes the number as typed; it is kept with its punctuation, as every party's is and
// as the support desk's new ticket looks it up. A number of another length is the record's to
// refuse.
void TfCad_Cliente::ValidarGravacao()
{
    TField *numero = FCad->Campo(u"CNPJ_CPF"_s);
    const QString caracteres = TPN_String::GetNumbersAndLetters(numero->AsString());
    if (caracteres.size() != 11 && caracteres.size() != 14)
        return;
    const QString pontuado = TPN_Validacao::CNPJ_CPFSetMask(caracteres);
    if (pontuado != numero->AsString())
        numero->SetAsString(pontuado);
}

// Tickets, tasks, systems, fees and the rest refer to a customer by these columns, and the
// database ties few of those tables to CADASTRO: a customer deleted with them would leave them
// without their customer. Its billing address goes with it.
bool TfCad_Cliente::TemRegistros(int pCliente) const
{
    TAbsTransaction &transacao = *FCad->Transaction();
    const std::unique_ptr<TAbsQuery> consulta(transacao.GetNewAbsQuery());
    return EmTransacao(transacao, [&] {
        consulta->SQL().SetText(
            u"select trim(F.RDB$RELATION_NAME) TABELA, trim(F.RDB$FIELD_NAME) COLUNA "
            "from RDB$RELATION_FIELDS F join RDB$RELATIONS R on R.RDB$RELATION_NAME = F.RDB$RELATION_NAME "
            "where R.RDB$SYSTEM_FLAG = 0 and R.RDB$VIEW_BLR is null "
            "and F.RDB$FIELD_NAME in ('FK_EMPRESA', 'FK_CLIENTE', 'FK_CADASTRO') "
            "and F.RDB$RELATION_NAME not in ('CADASTRO', 'CADASTRO_ENDERECO')"_s);
        consulta->Open();
        QList<std::pair<QString, QString>> colunas;
        for (; !consulta->Eof(); consulta->Next())
            colunas.append({ consulta->FieldByName(u"TABELA"_s).AsString(),
                consulta->FieldByName(u"COLUNA"_s).AsString() });
        consulta->Close();
        consulta->SetParamBindByPosition(true);
        for (const auto &[tabela, coluna] : colunas) {
            consulta->SQL().SetText(u"select first 1 1 from \"%1\" where \"%2\" = ?"_s.arg(tabela, coluna));
            consulta->SetParamValues({ Variant(pCliente) });
            consulta->Open();
            const bool tem = !consulta->IsEmpty();
            consulta->Close();
            if (tem)
                return true;
        }
        return false;
    });
}

void TfCad_Cliente::AntesDeExcluir()
{
    if (TemRegistros(FCad->Campo(u"ID"_s)->AsInteger()))
        throw TExceptionValidacao(u"Este cliente já tem atendimentos, tarefas, sistemas ou outros registros e não "
                                  "pode ser excluído.\rPara deixar de atendê-lo, edite o cadastro e mude o Status "
                                  "para Inativo."_s);
}
