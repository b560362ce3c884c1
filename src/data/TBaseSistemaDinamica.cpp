#include "data/TBaseSistemaDinamica.h"

#include "core/Rtl_DateTime.h"
#include "core/Rtl_Format.h"
#include "core/TExceptions.h"
#include "data/TAbsDataBase.h"
#include "data/TAbsDtSrc.h"
#include "data/TAbsQuery.h"
#include "data/TAbsTransaction.h"
#include "data/TDtSetTemp.h"
#include "data/TPN_Imagem.h"

#include <QBuffer>

namespace {

const QString kMensagemClasse = QStringLiteral(" não definido em TBaseSistemaDinamica!");
const QString kDescricao = QStringLiteral("DESCRICAO");
const QString kBitmap = QStringLiteral("BITMAP");

void ExigirDefinido(const QString &pValor, const QString &pNome)
{
    if (pValor.isEmpty())
        throw TExceptionErroInterno(QStringLiteral("Campo ") + pNome + kMensagemClasse);
}

bool ChaveZero(const Variant &pChave)
{
    return pChave.IsNullOrEmpty() || pChave.AsString().trimmed() == QLatin1String("0");
}

bool EhArquivo(int pTipo)
{
    return pTipo == TBaseSistemaDinamica::TpImagem || pTipo == TBaseSistemaDinamica::TpArquivo;
}

bool SemValor(const TField &pCampo)
{
    return pCampo.IsNull() || pCampo.AsString().isEmpty();
}

Variant BlobOuNulo(const TField &pCampo)
{
    const QByteArray conteudo = pCampo.IsNull() ? QByteArray() : pCampo.AsBytes();
    return conteudo.isEmpty() ? Variant::Null() : Variant(conteudo);
}

// A JPEG whose data cannot be decoded counts as damaged: it keeps no picture.
bool EhJpeg(TGraphicClass pClasse)
{
    return pClasse == TGraphicClass::JPEGImage;
}

} // namespace

TBaseSistemaDinamica::TBaseSistemaDinamica(QObject *AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

TBaseSistemaDinamica::~TBaseSistemaDinamica() = default;

TDataSet *TBaseSistemaDinamica::DtSet() const
{
    return FDtSet;
}

void TBaseSistemaDinamica::Construir()
{
    FValidaObrigatorio = true;
    CreateBefore();
    CreateDtSet();
    CreateAfter();
}

void TBaseSistemaDinamica::CreateBefore() { }

void TBaseSistemaDinamica::VerificarConfiguracao()
{
    ExigirDefinido(FTable, QStringLiteral("FTable"));
    ExigirDefinido(FGenerator, QStringLiteral("FGenerator"));
    ExigirDefinido(FValue_UUID, QStringLiteral("FValue_UUID"));
    ExigirDefinido(FValue_Campo, QStringLiteral("FValue_Campo"));
    ExigirDefinido(FValue_Valor, QStringLiteral("FValue_Valor"));
    if (FValue_Blob.isEmpty())
        FValue_Blob = QStringLiteral("VALOR_BLOB");
    ExigirDefinido(FField_UUID, QStringLiteral("FField_UUID"));
    ExigirDefinido(FField_Descricao, QStringLiteral("FField_Descricao"));
    ExigirDefinido(FField_Tipo.isEmpty() ? QString() : FField_Enumerado, QStringLiteral("FField_Tipo"));
}

void TBaseSistemaDinamica::CreateDtSet()
{
    VerificarConfiguracao();
    FDtSrc = new TAbsDtSrc(this);
    FDtSet = new TDtSetTemp(this);
    FQuery = new TAbsQuery(this);
    FQuery->SetAbsTransaction(FTransaction);
    FQueryAux = new TAbsQuery(this);
    FQueryAux->SetAbsTransaction(FTransaction);
    FConfig = LoadConfig();
    for (const TConfigDinamica *config : std::as_const(FConfig))
        CriarColunas(*config);
}

QList<TConfigDinamica *> TBaseSistemaDinamica::LoadConfig()
{
    QList<TConfigDinamica *> lista;
    QObject *dono = FFormCamposAdicionais ? FFormCamposAdicionais.data() : static_cast<QObject *>(this);
    EmTransacao(*FTransaction, [&] {
        FQuery->Close();
        FQuery->SQL().SetText(FSQL_Campos);
        FQuery->Open();
        FQuery->Last();
        FQuery->First();
        for (; !FQuery->Eof(); FQuery->Next()) {
            auto *config = new TConfigDinamica(dono);
            lista.append(config);
            config->FUUID = FQuery->FieldByName(FField_UUID).AsString();
            config->FDescricao = FQuery->FieldByName(FField_Descricao).AsString();
            config->FEnumerado = FQuery->FieldByName(FField_Enumerado).AsString();
            config->FTipo = FQuery->FieldByName(FField_Tipo).AsInteger();
            if (!FField_Obrigatorio.isEmpty())
                config->FObrigatorio = Variant(FQuery->FieldByName(FField_Obrigatorio).AsInteger());
            else
                config->FObrigatorio = Variant::Null();
            if (!FField_Largura.isEmpty())
                config->FLargura = FQuery->FieldByName(FField_Largura).AsInteger();
            if (!FField_LarguraTipo.isEmpty())
                config->FLarguraTipo
                    = TCampoAdicionalLargura(FQuery->FieldByName(FField_LarguraTipo).AsInteger());
            if (!FField_CadastroTipo.isEmpty())
                config->FLookupTipo
                    = TRelDinamicoTipoLkp(FQuery->FieldByName(FField_CadastroTipo).AsInteger());
            if (!FField_ValorPadrao.isEmpty())
                config->FValorPadrao = Variant(FQuery->FieldByName(FField_ValorPadrao).AsInteger());
            else
                config->FValorPadrao = Variant::Null();
        }
        FQuery->Close();
    });
    return lista;
}

void TBaseSistemaDinamica::CriarColunas(const TConfigDinamica &pConfig)
{
    TFieldDefs &defs = FDtSet->FieldDefs();
    const QString &u = pConfig.FUUID;
    switch (quint8(pConfig.FTipo)) {
    case TpInteiro:
    case TpInteiro2:
    case TpCadastro:
        defs.Add(u, ftInteger);
        break;
    case TpDecimal:
        defs.Add(u, ftFloat);
        break;
    case TpTexto:
        defs.Add(u, ftString, 300);
        break;
    case TpData:
        defs.Add(u, ftDate);
        break;
    case TpSimNao:
        defs.Add(u, ftString, 3);
        break;
    case TpTextoLongo:
        defs.Add(u, ftString, 500);
        break;
    case TpImagem:
        defs.Add(u, ftBlob);
        defs.Add(u + kDescricao, ftString, 500);
        defs.Add(u + kBitmap, ftBlob);
        break;
    case TpArquivo:
        defs.Add(u, ftBlob);
        defs.Add(u + kDescricao, ftString, 500);
        break;
    case TpBlob:
        defs.Add(u, ftBlob);
        break;
    default:
        throw TExceptionValidacao(QStringLiteral("Tipo de campo não esperado em: TBaseSistemaDinamica!"));
    }
}

void TBaseSistemaDinamica::CreateAfter()
{
    if (!qobject_cast<TBase *>(parent()))
        throw TExceptionErroInterno(QStringLiteral("Erro na definição de relacionamento Mestre / Detalhe"));
    FDtSrc->SetDataSet(FDtSet);
    FDtSet->CreateDataSet();
    AjustarCampos();
    FDtSet->OnNewRecord = [this](TDataSet *) { AplicarPadroesNovaLinha(); };
}

void TBaseSistemaDinamica::AjustarCampos()
{
    for (int i = 0; i < FDtSet->FieldCount(); ++i) {
        TField *campo = FDtSet->Fields(i);
        if (campo->DataType() == ftFloat) {
            campo->SetDisplayFormat(QStringLiteral(",0.00"));
            campo->SetEditFormat(QStringLiteral("0.00"));
        } else if (campo->DataType() == ftDate) {
            campo->SetEditMask(QStringLiteral("99/99/9999;1; "));
        }
        const QString &nome = campo->FieldName();
        if (nome.contains(kBitmap, Qt::CaseInsensitive) && nome.size() > kBitmap.size())
            if (TField *imagem = FDtSet->FindField(nome.left(nome.size() - kBitmap.size())))
                imagem->OnChange = [this](TField *pCampo) { TratarImagem(pCampo); };
    }
}

void TBaseSistemaDinamica::TratarImagem(TField *pImagem)
{
    if (pImagem->IsNull())
        return;
    const QByteArray conteudo = pImagem->AsBytes();
    if (conteudo.isEmpty())
        return;
    TField &bitmap = FDtSet->FieldByName(pImagem->FieldName() + kBitmap);
    TGraphicClass classe = TGraphicClass::Nenhum;
    if (!TPN_Imagem::FindGraphicClass(conteudo, conteudo.size(), classe) || classe == TGraphicClass::Nenhum)
        throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
    QImage imagem;
    if (!imagem.loadFromData(conteudo)) {
        if (!EhJpeg(classe))
            throw TExceptionValidacao(QStringLiteral("Imagem Inválida!"));
        bitmap.Clear();
        return;
    }
    std::unique_ptr<QImage> convertida;
    TPN_Imagem::ConvertToBitmap(imagem, convertida);
    QByteArray bytes;
    QBuffer saida(&bytes);
    saida.open(QIODevice::WriteOnly);
    convertida->save(&saida, "BMP");
    bitmap.SetAsBytes(bytes);
}

// Types 7 to 10 have no default.
void TBaseSistemaDinamica::AplicarPadrao(const TConfigDinamica &pConfig, TField &pCampo)
{
    if (pConfig.FValorPadrao.IsNullOrEmpty())
        return;
    const bool padrao = pConfig.FValorPadrao.AsInteger() == 1;
    switch (quint8(pConfig.FTipo)) {
    case TpInteiro:
    case TpInteiro2:
    case TpDecimal:
        padrao ? pCampo.SetAsInteger(0) : pCampo.Clear();
        break;
    case TpTexto:
    case TpTextoLongo:
        padrao ? pCampo.SetAsString(QString()) : pCampo.Clear();
        break;
    case TpData:
        padrao ? pCampo.SetAsDateTime(Rtl::Now()) : pCampo.Clear();
        break;
    case TpSimNao:
        pCampo.SetAsString(padrao ? QStringLiteral("S") : QStringLiteral("N"));
        break;
    default:
        break;
    }
}

void TBaseSistemaDinamica::AplicarPadroesNovaLinha()
{
    for (const TConfigDinamica *config : std::as_const(FConfig))
        AplicarPadrao(*config, FDtSet->FieldByName(config->FUUID));
}

// ---------------------------------------------------------------------------------------------
// Screen operations

bool TBaseSistemaDinamica::EmEdicao() const
{
    return FDtSet->State() == dsEdit || FDtSet->State() == dsInsert;
}

void TBaseSistemaDinamica::Incluir()
{
    if (!qobject_cast<TBaseSistema *>(parent()))
        FDtSet->EmptyDataSet();
    FDtSet->Append();
    if (!qobject_cast<TBaseSistemaDinamica *>(parent()))
        EsvaziarDinamicos(*this);
    FKeyValues.clear();
    // A new master has no stored value rows yet.
    FIdLinha.clear();
}

void TBaseSistemaDinamica::EsvaziarDinamicos(QObject &pDono)
{
    for (QObject *componente : pDono.children()) {
        EsvaziarDinamicos(*componente);
        if (auto *dinamica = qobject_cast<TBaseSistemaDinamica *>(componente))
            dinamica->FDtSet->EmptyDataSet();
    }
}

void TBaseSistemaDinamica::Editar()
{
    if (!FDtSet->IsEmpty())
        FDtSet->Edit();
}

void TBaseSistemaDinamica::Excluir()
{
    FDtSet->Delete();
}

void TBaseSistemaDinamica::Cancelar()
{
    for (QObject *componente : children())
        if (auto *registro = qobject_cast<TBaseSistema *>(componente))
            registro->Cancelar();
    for (QObject *componente : children())
        if (auto *dinamica = qobject_cast<TBaseSistemaDinamica *>(componente))
            dinamica->Cancelar();
    if (EmEdicao())
        FDtSet->Cancel();
}

void TBaseSistemaDinamica::Gravar()
{
    for (QObject *componente : children())
        if (auto *registro = qobject_cast<TBaseSistema *>(componente))
            registro->Gravar();
    for (QObject *componente : children())
        if (auto *dinamica = qobject_cast<TBaseSistemaDinamica *>(componente))
            dinamica->Gravar();
    if (EmEdicao())
        FDtSet->Post();
    if (FDtSet->IsEmpty())
        return;
    for (const TConfigDinamica *config : std::as_const(FConfig)) {
        TField &campo = FDtSet->FieldByName(config->FUUID);
        if (!SemValor(campo))
            VerificarValor(*config, campo);
        else
            PreencherVazio(*config, campo);
        if (FValidaObrigatorio)
            VerificarObrigatorio(*config, campo);
    }
}

void TBaseSistemaDinamica::PreencherVazio(const TConfigDinamica &pConfig, TField &pCampo)
{
    const bool referencia = pConfig.FTipo == TpCadastro;
    if (!referencia && (pConfig.FValorPadrao.IsNullOrEmpty() || pConfig.FTipo > TpTextoLongo))
        return;
    FDtSet->Edit();
    if (referencia)
        pCampo.Clear();
    else
        AplicarPadrao(pConfig, pCampo);
    FDtSet->Post();
}

void TBaseSistemaDinamica::VerificarValor(const TConfigDinamica &pConfig, const TField &pCampo) const
{
    const QString texto = pCampo.AsString();
    QString falha;
    qint64 inteiro = 0;
    double numero = 0;
    TDateTime data = 0;
    switch (quint8(pConfig.FTipo)) {
    case TpInteiro:
    case TpInteiro2:
        if (!Rtl::TryStrToInt64(texto, inteiro))
            falha = QStringLiteral(" não é um campo Inteiro Válido!");
        break;
    case TpDecimal:
        if (!Rtl::TryStrToFloat(texto, numero))
            falha = QStringLiteral(" não é um campo Numérico Válido!");
        break;
    case TpData:
        if (!Rtl::TryStrToDateTime(texto, data))
            falha = QStringLiteral(" não é um campo Data Válido!");
        break;
    case TpCadastro:
        if (!Rtl::TryStrToInt64(texto, inteiro))
            falha = QStringLiteral(" não é um campo de Cadastro Válido!");
        break;
    default:
        break;
    }
    if (!falha.isEmpty())
        throw TExceptionValidacao(QStringLiteral("O Campo ") + pConfig.FDescricao + falha);
}

void TBaseSistemaDinamica::VerificarObrigatorio(const TConfigDinamica &pConfig, const TField &pCampo) const
{
    if (pConfig.FObrigatorio.IsNullOrEmpty())
        return;
    const int regra = pConfig.FObrigatorio.AsInteger();
    if (regra != 1 && regra != 2)
        return;
    const bool vazio = SemValor(pCampo);
    QString falha;
    switch (quint8(pConfig.FTipo)) {
    case TpInteiro:
    case TpDecimal:
        if (vazio)
            falha = QStringLiteral(" deve ser preenchido!");
        else if (regra == 2 && pCampo.AsFloat() <= 0)
            falha = QStringLiteral(" deve ser preenchido com valor maior que zero!");
        break;
    case TpTexto:
    case TpTextoLongo:
        if (vazio)
            falha = QStringLiteral(" deve ser preenchido!");
        else if (regra == 2 && pCampo.AsString().size() <= 3)
            falha = QStringLiteral(" deve ser preenchido com mais de três caracteres!");
        break;
    default:
        if (regra == 1 && vazio)
            falha = QStringLiteral(" deve ser preenchido!");
        break;
    }
    if (!falha.isEmpty())
        throw TExceptionValidacao(QStringLiteral("O Campo ") + pConfig.FDescricao + falha);
}

// ---------------------------------------------------------------------------------------------
// Loading and writing

void TBaseSistemaDinamica::LoadFromDB(const QList<Variant> &pKeyValue)
{
    if (EmEdicao())
        return;
    FDtSet->EmptyDataSet();
    FIdLinha.clear();
    FKeyValues = pKeyValue;
    if (pKeyValue.isEmpty() || (pKeyValue.size() == 1 && ChaveZero(pKeyValue.first())))
        return;
    FDtSet->DisableControls();
    FDtSet->SetStatus(DtSetSt_Loading);
    try {
        EmTransacao(*FTransaction, [&] { LerValores(); });
    } catch (...) {
        FDtSet->SetStatus(DtSetSt_Browsing);
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->SetStatus(DtSetSt_Browsing);
    FDtSet->EnableControls();
}

void TBaseSistemaDinamica::AbrirValores(const QList<Variant> &pChaves)
{
    FQuery->Close();
    try {
        FQuery->SQL().SetText(FSQL_Valores);
        FQuery->SetParamBindByPosition(true);
        FQuery->SetParamValues(pChaves);
    } catch (const std::exception &) {
        throw TExceptionErroInterno(
            QStringLiteral("Erro durante a atribuição dos parametros da \"LoadOfDB\""));
    }
    FQuery->Open();
    FQuery->Last();
    FQuery->First();
}

void TBaseSistemaDinamica::LerValores()
{
    AbrirValores(FKeyValues);
    FDtSet->Append();
    for (; !FQuery->Eof(); FQuery->Next()) {
        const QString uuid = FQuery->FieldByName(FValue_UUID).AsString();
        if (!FDtSet->FindField(uuid))
            continue;
        for (const TConfigDinamica *config : std::as_const(FConfig))
            if (config->FUUID == uuid)
                LerValor(*config);
        FIdLinha.insert(uuid, FQuery->FieldByName(QStringLiteral("ID")).AsLargeInt());
    }
    FDtSet->Post();
    FQuery->Close();
}

void TBaseSistemaDinamica::LerValor(const TConfigDinamica &pConfig)
{
    TField &campo = FDtSet->FieldByName(pConfig.FUUID);
    const TField &blob = FQuery->FieldByName(FValue_Blob);
    const QString texto = FQuery->FieldByName(FValue_Valor).AsString();
    if (EhArquivo(pConfig.FTipo)) {
        if (!blob.IsNull())
            campo.SetAsBytes(blob.AsBytes());
        FDtSet->FieldByName(pConfig.FUUID + kDescricao).SetAsString(texto);
    } else if (pConfig.FTipo == TpBlob) {
        if (!blob.IsNull())
            campo.SetAsBytes(blob.AsBytes());
    } else if (texto.isEmpty()) {
        campo.Clear();
    } else {
        campo.SetAsString(texto);
    }
}

void TBaseSistemaDinamica::SendToDB()
{
    TField *chave = qobject_cast<TBase *>(parent())->Campo(FFieldKeyMaster);
    const qint64 chaveMestre = chave ? FieldAsInt64(*chave) : 0;
    if (chaveMestre == 0)
        return;
    EmTransacao(*FTransaction, [&] {
        if (!FDtSet->IsEmpty())
            for (const TConfigDinamica *config : std::as_const(FConfig))
                GravarCampo(*config, chaveMestre);
        for (QObject *componente : children()) {
            if (auto *registro = qobject_cast<TBaseSistema *>(componente))
                registro->SendToDB();
            else if (auto *dinamica = qobject_cast<TBaseSistemaDinamica *>(componente))
                dinamica->SendToDB();
        }
    });
}

// The row this object read or wrote for the field, when it is still there, is updated;
// any other field gets a new row, whose id is remembered for the next write.
void TBaseSistemaDinamica::GravarCampo(const TConfigDinamica &pConfig, qint64 pChaveMestre)
{
    const qint64 id = FIdLinha.value(pConfig.FUUID, 0);
    FQueryAux->Close();
    if (id > 0 && LinhaExiste(id)) {
        FQueryAux->SQL().SetText(TextoUpdate());
        BindValores(pConfig);
        FQueryAux->ParamByName(QStringLiteral("ID")).SetAsLargeInt(id);
        FQueryAux->ExecSQL();
        return;
    }
    const qint64 novo = FTransaction->AbsDataBase()->GetAutoIncrementInt64(FGenerator);
    FQueryAux->SQL().SetText(TextoInsert());
    BindValores(pConfig);
    FQueryAux->ParamByName(QStringLiteral("ID")).SetAsLargeInt(novo);
    if (!FFieldKeyDetail.isEmpty())
        FQueryAux->ParamByName(FFieldKeyDetail).SetAsLargeInt(pChaveMestre);
    FQueryAux->ExecSQL();
    FIdLinha.insert(pConfig.FUUID, novo);
}

bool TBaseSistemaDinamica::LinhaExiste(qint64 pId)
{
    FQuery->Close();
    FQuery->SQL().SetText(QStringLiteral("SELECT ID FROM ") + FTable + QStringLiteral(" WHERE ID = :ID"));
    FQuery->SetParamBindByPosition(false);
    FQuery->ParamByName(QStringLiteral("ID")).SetAsLargeInt(pId);
    FQuery->Open();
    const bool existe = !FQuery->IsEmpty();
    FQuery->Close();
    return existe;
}

QString TBaseSistemaDinamica::TextoUpdate() const
{
    QStringList atribuicoes;
    for (const QString &coluna : { FValue_UUID, FValue_Campo, FValue_Valor, FValue_Blob })
        atribuicoes << coluna + QStringLiteral(" = :") + coluna;
    return QStringLiteral("UPDATE ") + FTable + QStringLiteral(" SET\r")
        + atribuicoes.join(QStringLiteral(",\r")) + QStringLiteral("\rwhere ID = :ID");
}

QString TBaseSistemaDinamica::TextoInsert() const
{
    const QStringList colunas { FValue_UUID, FValue_Campo, FValue_Valor, FValue_Blob };
    const QString detalhe = FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", ");
    const QString parametroDetalhe
        = FFieldKeyDetail.isEmpty() ? QString() : FFieldKeyDetail + QStringLiteral(", :");
    return QStringLiteral("INSERT INTO ") + FTable + QStringLiteral("\r (ID, ") + detalhe
        + colunas.join(QStringLiteral(", ")) + QStringLiteral(") \rVALUES\r (:ID, :") + parametroDetalhe
        + colunas.join(QStringLiteral(", :")) + QStringLiteral(") ");
}

void TBaseSistemaDinamica::BindValores(const TConfigDinamica &pConfig)
{
    const TField &campo = FDtSet->FieldByName(pConfig.FUUID);
    FQueryAux->ParamByName(FValue_UUID).SetAsString(pConfig.FUUID);
    FQueryAux->ParamByName(FValue_Campo).SetAsString(pConfig.FDescricao);
    if (EhArquivo(pConfig.FTipo)) {
        FQueryAux->ParamByName(FValue_Valor)
            .SetAsString(FDtSet->FieldByName(pConfig.FUUID + kDescricao).AsString());
        FQueryAux->ParamByName(FValue_Blob).SetValue(BlobOuNulo(campo));
    } else if (pConfig.FTipo == TpBlob) {
        FQueryAux->ParamByName(FValue_Valor).Clear();
        FQueryAux->ParamByName(FValue_Blob).SetValue(BlobOuNulo(campo));
    } else {
        FQueryAux->ParamByName(FValue_Valor)
            .SetValue(campo.IsNull() ? Variant::Null() : Variant(campo.AsString()));
        FQueryAux->ParamByName(FValue_Blob).Clear();
    }
}
