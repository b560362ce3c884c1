#include "lookup/TCad_CadastroInfoSimplificado.h"

#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSet.h"
#include "data/TPN_DataBase.h"
#include "data/fb/EFbError.h"

using namespace Qt::StringLiterals;

const QString TCad_CadastroInfoSimplificado::kIndiceCodigoCentroCusto = u"UX_CAD_CONTAS_ITEM_CODIGO"_s;

namespace {

const QString kCodigo = u"CODIGO"_s;
// More workstations than this adding cost centres to one account in the same instant is no
// real office; the write's own error is shown then.
constexpr int kTentativasCodigo = 10;

QString FormatarCCusto(const Variant &pConta, const Variant &pCodigo)
{
    return pConta.AsString() + u'.'
        + Rtl::FormatFloat(u"00"_s, pCodigo.IsNullOrEmpty() ? 0 : pCodigo.AsInteger());
}

} // namespace

void TCad_CadastroInfoSimplificado::CreateBefore()
{
    TBaseSistema::CreateBefore();
    DefinirTabela(SimplificadoTipo(TCadSimpTipoLkp::TpLkp_RamoAtividade));
}

void TCad_CadastroInfoSimplificado::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FDtSet->BeforePost = [this](TDataSet *) { DataSetBeforePost(); };
}

void TCad_CadastroInfoSimplificado::DefinirTabela(const TSimplificadoTipoLkp &pEntrada)
{
    FDefTabela.TableName = pEntrada.TableName;
    FDefTabela.Generator = pEntrada.Generator;
    FDefTabela.GeneratorField = pEntrada.GeneratorField;
    FDefTabela.SQL_Select = pEntrada.SQL_Select;
}

void TCad_CadastroInfoSimplificado::SetTipoLookup(TCadSimpTipoLkp pTipo)
{
    const TSimplificadoTipoLkp &entrada = SimplificadoTipo(pTipo);
    FDefTabela.SetPrimaryKeys({ u"ID"_s });
    FTipoLookup = pTipo;
    FCampoTexto = entrada.NomeCampo;
    FOnGetTipoCampo = entrada.GetFieldName;
    FOnGetTipoValor = entrada.GetFieldValor;
    DefinirTabela(entrada);
    // The column lists are filled again from the new table by the creation step.
    FDefTabela.Fields.clear();
    FDefTabela.FieldsCaculado.clear();
    FDefTabela.ForeignKeys.clear();
    FDefTabela.DomainSimNao.clear();
    FDefTabela.FieldNumeric->clear();
    FDefTabela.PrimaryKeyIs64 = false;
    RecriarRecordSet();
}

void TCad_CadastroInfoSimplificado::RecriarRecordSet()
{
    FDtSet->Close();
    FDefTabela.ClearLookups();
    FDtSet->FieldDefs().Clear();
    // The two state columns every record set carries from its construction.
    FDtSet->FieldDefs().Add(TDtSetTemp::RegSt, ftInteger);
    FDtSet->FieldDefs().Add(TDtSetTemp::RegSt_UUID, ftString, 50);
    CreateAfter();
}

int TCad_CadastroInfoSimplificado::IDGerado()
{
    return Campo(FDefTabela.PrimaryKeys.first())->AsInteger();
}

QString TCad_CadastroInfoSimplificado::CCusto()
{
    if (!EhCentroCusto())
        return QString();
    return FormatarCCusto(Campo(CampoDoTipo())->AsVariant(), Campo(kCodigo)->AsVariant());
}

QString TCad_CadastroInfoSimplificado::CCustoDoRegistro(int pID)
{
    if (!EhCentroCusto())
        return QString();
    const QList<Variant> valores = FDefTabela.DataBase->GetLookup(
        Variant(pID), u"ID"_s, FDefTabela.TableName, { CampoDoTipo(), kCodigo }, QString(), nullptr, false);
    return FormatarCCusto(valores.value(0), valores.value(1));
}

int TCad_CadastroInfoSimplificado::Validar()
{
    TField *campo = FDtSet->FindField(FCampoTexto);
    if (!campo)
        throw Exception(u"Campo não encontrado: "_s + FCampoTexto);
    if (!campo->DataSet())
        throw Exception(u"Campo sem DataSet"_s);
    if (!campo->DataSet()->Active())
        throw Exception(u"DataSet não está ativo"_s);
    const QString texto = campo->AsString().trimmed();
    const QString condicao
        = FOnGetTipoCampo ? CampoDoTipo() + u" = "_s + QString::number(FValorTipo) : QString();
    if (FDefTabela.PrimaryKeys.isEmpty())
        throw Exception(u"Tabela sem PrimaryKey"_s);
    if (texto.isEmpty())
        return 0;
    const Variant chave = FDefTabela.DataBase->GetLookup(Variant(texto), u"Trim("_s + FCampoTexto + u')',
        FDefTabela.TableName, FDefTabela.PrimaryKeys.first(), condicao, nullptr, false);
    return chave.IsNullOrEmpty() ? 0 : chave.AsInteger();
}

void TCad_CadastroInfoSimplificado::CamposExtras()
{
    if (FTipoLookup == TCadSimpTipoLkp::TpLkp_PedidoSituacao)
        Campo(u"STATUS_PEDIDO"_s)->SetAsInteger(5);
}

void TCad_CadastroInfoSimplificado::GravarEEnviar()
{
    for (int tentativa = 1;; ++tentativa) {
        Gravar();
        try {
            SendToDB();
            return;
        } catch (const EFbError &E) {
            if (!EhCentroCusto() || tentativa == kTentativasCodigo
                || !E.IsUniqueViolation(kIndiceCodigoCentroCusto))
                throw;
        }
        // The failed write put the row back as it was, still pending: posting it again takes
        // the code anew.
        Editar();
    }
}

void TCad_CadastroInfoSimplificado::DataSetBeforePost()
{
    // Only the user's post is checked, not the posts of loading and writing.
    if (FDtSet->Status() != DtSetSt_Browsing)
        return;
    if (TRegStatus(Campo(TDtSetTemp::RegSt)->AsInteger()) == RegSt_Deleting)
        return;
    if (EhCentroCusto())
        AtribuirCodigoCentroCusto();
    TPN_DataBase::FieldValid(*Campo(FCampoTexto), u"Por favor digite uma descrição!"_s, true);
}

void TCad_CadastroInfoSimplificado::AtribuirCodigoCentroCusto()
{
    const QString conta = CampoDoTipo();
    const Variant maior = FDefTabela.DataBase->GetLookup(
        Campo(conta)->AsVariant(), conta, FDefTabela.TableName, u"MAX(CODIGO)"_s, QString(), nullptr, false);
    Campo(kCodigo)->SetAsInteger(maior.IsNullOrEmpty() ? 1 : maior.AsInteger() + 1);
}
